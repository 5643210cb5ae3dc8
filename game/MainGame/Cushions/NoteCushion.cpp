/*
 * Runs a pad that the cat lands on, together with the fish that belongs to it. Init takes the
 * fish's tile, resets the pad and dresses it for the theme; Update sets a sideways-moving pad
 * swinging once it is near enough; OnTriggered answers the first touch, and OnDisable gives the
 * hit effect back. The fish may since have been given another tile, so the pad remembers its own
 * and moves the fish only through Fish(), which checks.
 */
#include "game/MainGame/Cushions/NoteCushion.h"

#include "engine/Animation/Animator.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tween.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Stage/CameraController.h"
#include "game/MainGame/Themes/ThemeFxControler.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float WIDTH = 1.23f;
constexpr float COLORFUL_WIDTH = 4;
constexpr float BANK_DEGREES = 30;
constexpr float BANK_LIFT = 0.36f;
constexpr float ARROW_OFFSET = 0.87f;

// The first tween covers the odd distance to the edge once, then the Yoyo goes from edge to edge
// until the tweens are killed. The object is held by reference, so it must outlive them.
void Swing(GameObject& object, float edge, float secondsToEdge, float secondsAcross)
{
    MoveXTo(object, edge, secondsToEdge).SetEase(Ease::Linear).OnComplete([&object, edge, secondsAcross] {
        MoveXTo(object, -edge, secondsAcross).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    });
}
} // namespace

NoteFish* NoteCushion::Fish() const
{
    // Compares addresses, so another tile means that the fish has moved on, even if its data is
    // equal.
    return noteFish && &noteFish->Tile() == m_tile ? noteFish.Get() : nullptr;
}

TypeSpecialShortNote NoteCushion::Special() const
{
    return m_tile ? m_tile->eventNoteData.specialShortNoteType : TypeSpecialShortNote::None;
}

bool NoteCushion::IsLongNote() const
{
    return m_tile && m_tile->eventNoteData.TileType == TileType::LongNoteStart;
}

// The fish and its tile are set before the look is worked out, since that reads them; with no fish
// the tile is null and the pad looks like a normal short note. An Inclined pad leans according to
// the side it stands on at this call.
void NoteCushion::Init(NoteFish* fish, const TileData*)
{
    HideNoticeMove();
    if (_orderedTxt)
        _orderedTxt->SetActive(false);
    noteFish = fish;
    m_tile = fish ? &fish->Tile() : nullptr;
    IsTriggered = _isStartMoveHor = false;
    _isNoteMoveHor = m_tile && m_tile->eventNoteData.shortNoteType == TypeShortNote::MoveHor;
    KillTweens(Trans());
    if (fish)
        KillTweens(fish->Trans());

    const bool isColorful = fish && fish->IsNoteColorFull();
    _glowExtra->SetEnabled(true);
    ShowFace(!isColorful);
    RotatateView();
    if (_boxCol)
        _boxCol->Size.x = isColorful ? COLORFUL_WIDTH : WIDTH;
    OnChangeTheme(ThemesInGameDatabase::Instance().GetCurrentTheme());
    RaiseUp();
}

void NoteCushion::OnDisable()
{
    ReturnFxHit();
    if (const NoteFish* fish = Fish())
        KillTweens(fish->Trans());
}

void NoteCushion::RaiseUp()
{
    anim->Play(RAISE_UP_ANIM, 0);
    anim->Advance(0);
}

void NoteCushion::ShowFace(bool isShown)
{
    _noteSpr->SetEnabled(isShown);
    _noteMaskSpr->SetEnabled(isShown);
}

void NoteCushion::RotatateView()
{
    const bool isInclined = m_tile && m_tile->eventNoteData.shortNoteType == TypeShortNote::Inclined;
    const float roll = Trans().WorldPosition().x < 0 ? -BANK_DEGREES : BANK_DEGREES;
    viewMain->Local.Rotation = isInclined ? Euler(0, 0, roll) : NO_ROTATION;
    // Leaning a pad 1.23 wide by 30 degrees about its middle lowers one edge by 0.615 * 0.5 =
    // 0.31, which the lift of 0.36 makes up for.
    viewMain->Local.Position = Vec3(0, isInclined ? BANK_LIFT : 0, 0);
}

void NoteCushion::Update()
{
    if (_isNoteMoveHor && !_isStartMoveHor && Trans().WorldPosition().z <= TF_GameConfig::Instance().distanceStarMove)
        StartSwing();
}

void NoteCushion::StartSwing()
{
    _isStartMoveHor = true;
    const TF_GameConfig& config = TF_GameConfig::Instance();
    const bool isLeft = m_tile->eventNoteData.directionMoveHor == static_cast<int>(DirectionType::Left);
    const float edge = isLeft ? -config.edgePos : config.edgePos;
    // Times come from distances, so the speed stays the same throughout: with edgePos 2 and
    // velocity 4, a pad at x = 1 that goes left takes 3 / 4 s to reach -2, then 4 / 4 s for each
    // crossing. The velocity must not be zero.
    const float secondsToEdge = std::abs(edge - Trans().Local.Position.x) / config.velocity;
    const float secondsAcross = 2 * config.edgePos / config.velocity;
    Swing(Trans(), edge, secondsToEdge, secondsAcross);
    if (const NoteFish* fish = Fish())
        Swing(fish->Trans(), edge, secondsToEdge, secondsAcross);
}

void NoteCushion::Domove(Vec3 pos, float timeMove)
{
    MoveXTo(Trans(), pos.x, timeMove);
    if (const NoteFish* fish = Fish())
        MoveXTo(fish->Trans(), pos.x, timeMove);
}

void NoteCushion::ShowNoticeMove(int direction)
{
    const auto side = static_cast<float>(std::clamp(direction, -1, 1));
    _directionMoveTarget->Local.Position.x = side * ARROW_OFFSET;
    // The left uses the arrow as drawn and the right mirrors it: -5 is clamped to -1, which gives
    // an offset of -0.87 and a scale of 1.
    _directionMoveTarget->Local.Scale = {-side, 1, 1};
    _directionMoveTarget->SetActive(true);
}

void NoteCushion::HideNoticeMove()
{
    _directionMoveTarget->SetActive(false);
}

void NoteCushion::OnTriggered(CatController& cat)
{
    if (std::exchange(IsTriggered, true))
        return;
    anim->SetTrigger(JUMP_ANIM);
    PlayFxHit();
    // Needs a fish, so a pad that is set up without one has to override this method, as
    // CushionRevive does.
    cat.OnTriggerJump(*noteFish);
    OnDone(ThemesInGameDatabase::Instance().GetCurrentTheme());
    if (Special() == TypeSpecialShortNote::Circle)
        CameraController::Instance->ShakeCamera();
}

void NoteCushion::OnDone(const ThemesInGameConfig& themeData)
{
    if (!m_tile)
        return;
    _glowExtra->SetEnabled(false);
    _noteSpr->Picture = IsLongNote() ? themeData.NormalLongNoteDone : themeData.NormalShortNoteDone;
}

void NoteCushion::OnChangeTheme(const ThemesInGameConfig& themeData)
{
    _noteMaskSpr->Tint = themeData.colorMaskNote;
    if (IsLongNote())
    {
        _noteSpr->Picture = themeData.NormalLongNote;
        return;
    }
    _glowExtra->Picture = themeData.Glow;
    switch (Special())
    {
    case TypeSpecialShortNote::ButtonCoin:
    case TypeSpecialShortNote::ButtonMove: _noteSpr->Picture = themeData.ButtonShortNote; break;
    case TypeSpecialShortNote::Circle: _noteSpr->Picture = themeData.CircleShortNote; break;
    default: _noteSpr->Picture = themeData.NormalShortNote;
    }
}

void NoteCushion::PlayFxHit()
{
    _fxHit = ThemeFxControler::Instance->GetHitFxNormal();
    if (!_fxHit)
        return;
    // True only when there is a tile, as Special gives None without one, so m_tile can be read
    // below.
    const bool isCircle = Special() == TypeSpecialShortNote::Circle;
    if (isCircle)
    {
        if (m_tile->eventNoteData.hasCircleSfx)
            SoundManager::Instance().PlaySound("event:/SoundFX/CircleNote", false);
        PostEvent(*this, TunefursEventID::OnTakedNoteSpecial);
        ShowFace(false);
    }
    _fxHit->ActiveState(isCircle ? 2 : 1);
    AttachFxHit();
}

// Shows the effect alone: no state is chosen, no sound or event goes out, and the pad can still be
// triggered.
void NoteCushion::ForcePlayFxHit()
{
    _fxHit = ThemeFxControler::Instance->GetHitFxNormal();
    if (_fxHit)
        AttachFxHit();
}

void NoteCushion::AttachFxHit()
{
    GameObject& effect = _fxHit->Transform();
    // The parent comes first, so that the world position is set under it; from then on the effect
    // swings along with the pad.
    effect.SetParent(Trans());
    effect.SetWorldPosition(effectPos->WorldPosition());
    effect.Local.Rotation = viewMain->Local.Rotation;
    _fxHit->Play();
}

// Empties the handle as it reads it, so a second call finds nothing and an effect goes back just
// once.
void NoteCushion::ReturnFxHit()
{
    // While the scene is closing, the pool may have gone first.
    if (ObjectHitFx* effect = std::exchange(_fxHit, nullptr).Get(); effect && ThemeFxControler::Instance)
        ThemeFxControler::Instance->ReturnFx(*effect);
}
} // namespace Zendrik::Tunefurs
