// Pausing and continuing. The song is not resumed: the road is wound back, and the first remaining note starts it
// again at the start box, so that the two cannot come back out of step.
#include "game/MainGame/Run/TF_GamePlay.h"

#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Cushions/NoteCushionSlide.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"

namespace Zendrik::Tunefurs
{
bool TF_GamePlay::CanContinue() const
{
    return poolContainer->IsRemainFish();
}

void TF_GamePlay::PauseGame()
{
    // A pause borrows the GameOver state, which stops IsPlaying and makes OnCatDie ignore deaths.
    // The road is wound back now, not at the resume.
    CurrentState = GameState::GameOver;
    SoundManager::Instance().SetPauseSong(true);
    PrepareToContinue();
}

void TF_GamePlay::ContinueGame(bool isFromStateDie)
{
    CurrentState = GameState::Continue;
    // After a pause that wound the road back, isRewind makes this call do nothing. After a death
    // it does the winding.
    PrepareToContinue();
    m_uiController->ActiveButtonResume(isFromStateDie);
}

void TF_GamePlay::ResumeGame(bool isContinueFromStateDie)
{
    CurrentState = GameState::Playing;
    isRewind = false;
    cat->StartResuming();

    // A main note coming next gets a jump timed to it. If another kind comes first, the cat turns
    // until the next main note instead.
    if (const NoteFish* next = poolContainer->FindNextNote(-1); next && next->Tile().isMainNote)
        cat->ForceJump(cat->SecondsUntil(next->Trans()));
    else if (const NoteFish* main = poolContainer->FindNextMainNote(-1))
        cat->mover->DorotateLoop(cat->SecondsUntil(main->Trans()), false);

    // This protection costs no life, unlike the one in OnCatDie.
    if (isContinueFromStateDie)
        Protect();
}

void TF_GamePlay::PrepareToContinue()
{
    if (isRewind)
        return;

    NoteFish* first = poolContainer->FindFirstNoteActive();
    if (!first)
    {
        // The road stays where it is, and the spikes just ahead of the cat go as they would at a rewind.
        const float lead = TF_GameConfig::Instance().RewindTime * SpeedGameController::CurrentRunSpeed;
        // Turns a point `lead` ahead of the cat into the road's own coordinates. With a lead of 16
        // and the road at -100, that is 116.
        poolContainer->DisableObstacles({0, 0, lead - poolContainer->Trans().Local.Position.z});
        poolContainer->StartMusicAtNextNote();
        boxStartMusic->SetActive(true);
        return;
    }
    // On a slide the road goes back to the slide itself and not to a point ahead of the note.
    if (const NoteCushionSlide* slide = cat->Slider())
        return StopSlide(*first, slide->Trans());

    const Vec3 place = first->Trans().Local.Position;
    // Puts the note RewindTime seconds of travel ahead of the cat. With a lead of 16 and the note
    // at 120 the road goes to -104, and -104 + 120 = 16.
    RewindTo(*first, TF_GameConfig::Instance().RewindTime * SpeedGameController::CurrentRunSpeed - place.z);
    poolContainer->DisableCushions(place, nullptr);
    poolContainer->CreateCushionRevive(*first);
}

void TF_GamePlay::StopSlide(NoteFish& first, GameObject& slide)
{
    // Brings the start of the slide to z 0, where RewindTo places the cat, with no lead.
    RewindTo(first, -slide.Local.Position.z);
    poolContainer->DisableCushions(first.Trans().Local.Position, &slide);
    poolContainer->RestoreGround(slide.Local.Position);
}

void TF_GamePlay::RewindTo(NoteFish& first, float roadZ)
{
    first.IsFistNote = true;
    // The tile is held by reference, so the note keeps its new type: a LongNoteNormal in blank
    // road that now comes first has to act as the start of its long note.
    if (TileData& tile = first.Tile(); tile.isInBlankRoad && tile.type == TileType::LongNoteNormal)
        tile.type = TileType::LongNoteStart;

    poolContainer->RewindPosition({0, 0, roadZ});
    poolContainer->DisableObstacles(first.Trans().Local.Position);
    boxStartMusic->SetActive(true);
    // Keeps a pause followed by a continue from winding back twice; StartGame and ResumeGame clear
    // it.
    isRewind = true;

    // The cat takes the note's side of the road, at z 0, the point from which the rewind distances
    // are measured.
    cat->mover->PlaceAt({first.Trans().WorldPosition().x, 0, 0});
    cat->PrepareToContinue();
}
} // namespace Zendrik::Tunefurs
