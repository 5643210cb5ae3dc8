// The menu over the play scene before a run: settings, songs, the shop, an extra life and the endless switch.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Observer/TunefursEventID.h"

namespace Engine
{
class Animator;
class Text;
} // namespace Engine

namespace Zendrik::DailyReward
{
class DailyRewardController;
}

namespace Zendrik::Tunefurs
{
class UIMenuHome final : public Component
{
public:
    Handle<Text> _stateEndless;
    Handle<GameObject> _btnEndlessMode;
    Handle<Animator> anim;

    void Setup(Handle<DailyReward::DailyRewardController> dailyReward) { m_dailyReward = dailyReward; }

    void OnButtonSetting();
    void OnButtonListSong();
    void OnButtonShop();
    void OnButtonEndlessMode();
    void OnButtonDailyReward();
    void OnButtonLifeAds();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActiveUIHome(PopUpActivity activity);
    void ShowEndlessState(bool isOn);

    // False while a popup covers the menu; otherwise it plays the button sound.
    bool TakeClick() const;
    static void ReloadCurrentSongToPlay();

    bool canClick = true;
    Handle<DailyReward::DailyRewardController> m_dailyReward;
};

// The menu's buttons, on an object of their own under `parent`.
GameObject& BuildMenuButtons(GameObject& parent, UIMenuHome& menu);
} // namespace Zendrik::Tunefurs
