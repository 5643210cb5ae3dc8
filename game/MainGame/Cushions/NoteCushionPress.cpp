/*
 * Extends the cushion with a button that acts on the cushions ahead of it. As the pad comes near,
 * Update warns those that a sideways move will hit; the landing then moves them, or lays coins on
 * them. Both steps ask the pool for the list anew, with the amount from the tile's event data, and
 * Init resets the button for the next use.
 */
#include "game/MainGame/Cushions/NoteCushionPress.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tween.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Themes/ThemesInGameConfig.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr Vec3 BUTTON_UP{0, 0.245f, 0.246f};
constexpr float BUTTON_DOWN_Y = 0.07f;
constexpr float PRESS_SECONDS = 0.1f;
constexpr float NOTICE_DISTANCE = 10;
constexpr float LANE_WIDTH = 0.34f;
constexpr float MOVE_LIMIT = 1.5f;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float COIN_INTERVAL = 0.1f;
} // namespace

void NoteCushionPress::Init(NoteFish* fish, const TileData* nextTileData)
{
    NoteCushion::Init(fish, nextTileData);
    _isShowNotice = false;
    // A cushion in use again may still have a press tween running; unless that is ended first, it
    // would go on pulling the button down after the reset.
    KillTweens(*_button);
    _button->Local.Position = BUTTON_UP;
}

void NoteCushionPress::OnChangeTheme(const ThemesInGameConfig& themeData)
{
    NoteCushion::OnChangeTheme(themeData);
    _buttonMaterial->Picture = themeData.Button;
}

std::vector<NoteCushion*> NoteCushionPress::AffectedCushions() const
{
    return PoolContainer::Instance->GetNextNoteCushions(Trans().WorldPosition().z,
                                                        m_tile->eventNoteData.amountAffectedNote);
}

void NoteCushionPress::Update()
{
    NoteCushion::Update();
    // The warning is given once per Init, when the pad is within 10 units on the world's z, and
    // just for the moving kind: coins get none.
    if (_isShowNotice || Special() != TypeSpecialShortNote::ButtonMove || Trans().WorldPosition().z > NOTICE_DISTANCE)
        return;
    _isShowNotice = true;
    for (NoteCushion* cushion : AffectedCushions())
        cushion->ShowNoticeMove(m_tile->eventNoteData.directionMoveByButton);
}

void NoteCushionPress::OnTriggered(CatController& cat)
{
    if (IsTriggered)
        return;
    NoteCushion::OnTriggered(cat);
    if (Special() == TypeSpecialShortNote::ButtonMove)
        MoveHor(AffectedCushions(), m_tile->eventNoteData);
    else
        CreateCoinMode(cat, AffectedCushions());

    _pressFx->Play();
    SoundManager::Instance().PlaySound("event:/SoundFX/ButtonNote2", false);
    TweenTo(*_button, _button->Local.Position.y, BUTTON_DOWN_Y, PRESS_SECONDS).SetEase(Ease::OutSine);
}

void NoteCushionPress::MoveHor(const std::vector<NoteCushion*>& cushions, const EventNoteData& noteData)
{
    // Two lanes with direction 1 give 2 * 0.34 * 1 = 0.68, so a cushion at x = 1 aims for 1.68 and
    // is held at 1.5.
    const float shift =
        static_cast<float>(noteData.amountLane) * LANE_WIDTH * static_cast<float>(noteData.directionMoveByButton);
    for (NoteCushion* cushion : cushions)
    {
        Vec3 target = cushion->Trans().WorldPosition();
        target.x = std::clamp(target.x + shift, -MOVE_LIMIT, MOVE_LIMIT);
        cushion->Domove(target, MOVE_SECONDS);
        cushion->HideNoticeMove();
    }
}

void NoteCushionPress::CreateCoinMode(CatController& cat, const std::vector<NoteCushion*>& cushions)
{
    // A coin gets 0.1 more than the one before it, so the third is given 0.2.
    for (std::size_t i = 0; i < cushions.size(); ++i)
        cat.poolContainer->CreateCoin(cushions[i]->Trans().WorldPosition(), static_cast<float>(i) * COIN_INTERVAL);
}
} // namespace Zendrik::Tunefurs
