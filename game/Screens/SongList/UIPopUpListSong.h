// The popup in which songs are heard, picked and unlocked. In the home scene it stays open.
#pragma once

#include "engine/UI/Image.h"
#include "framework/UI/UIPopUp.h"

namespace Zendrik::DailyReward
{
class DailyRewardController;
}

namespace Zendrik::Tunefurs
{
namespace UI
{
class QP_UISongList;
class QP_UITagFilter;
} // namespace UI

class UIPopUpListSong final : public UIPopUp
{
public:
    Handle<UI::QP_UISongList> m_songList;
    Handle<UI::QP_UITagFilter> m_tagFilter;
    Handle<GameObject> _dailyGiftButton;
    Handle<Image> Dvd; // the cover of the song that is heard

    // Either may be empty.
    void SetUp(Handle<DailyReward::DailyRewardController> dailyReward, Action onClose);

    void UpdateView() override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void OnDailyRewardButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSongPlayedFromList(SpriteRef cover);

    Action onClosePopUp;
    Handle<DailyReward::DailyRewardController> m_dailyReward;
};
} // namespace Zendrik::Tunefurs
