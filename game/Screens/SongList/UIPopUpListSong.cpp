/*
 * Ties the song list, the tag bar, the record's cover and the daily gift together. Enabling the
 * popup sets the sound and shows the current song's cover; UpdateView fills the list and begins to
 * listen for songs played from it, and disabling ends that. Such an event brings a cover, which
 * replaces the one on the record.
 */
#include "game/Screens/SongList/UIPopUpListSong.h"

#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/SceneID.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/SongList/QP_UISongList.h"
#include "game/Screens/SongList/QP_UITagFilter.h"

namespace Zendrik::Tunefurs
{
using DailyReward::DailyRewardController;

// An empty dailyReward keeps the controller known from before, whereas onClose is always replaced,
// so an empty one drops the earlier callback.
void UIPopUpListSong::SetUp(Handle<DailyRewardController> dailyReward, Action onClose)
{
    if (dailyReward)
        m_dailyReward = dailyReward;
    onClosePopUp = std::move(onClose);
}

void UIPopUpListSong::OnEnable()
{
    UIPopUp::OnEnable();
    SoundManager::Instance().ListenLastSong(true);
    SoundManager::Instance().ChangeSpeed(1);
    Dvd->Picture = Music_TextureStoreManager::Instance().GetSongCover(GameManager::Instance().CurrentSong, 0, true);
    _dailyGiftButton->SetActive(ProfileManager::Instance().CanShowDailyReward());
}

void UIPopUpListSong::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnPlaySongFromList, &UIPopUpListSong::OnSongPlayedFromList);
}

void UIPopUpListSong::UpdateView()
{
    // Only marks the button. The full list set up next matches that mark, so no filtering is
    // needed.
    m_tagFilter->Select(SongTag::None);
    m_songList->SetUp(GameManager::Instance().Music_GetListSong(), true);
    RegisterListener(*this, TunefursEventID::OnPlaySongFromList, &UIPopUpListSong::OnSongPlayedFromList);
}

void UIPopUpListSong::OnSongPlayedFromList(SpriteRef cover)
{
    if (cover)
        Dvd->Picture = std::move(cover);
}

void UIPopUpListSong::OnDailyRewardButtonClick()
{
    // Looked up at the first click and kept. If the scene has no such controller, the click does
    // nothing.
    if (!m_dailyReward)
        m_dailyReward = Use<Scenes>().Find<DailyRewardController>();
    if (m_dailyReward)
        m_dailyReward->ShowDailyRewardPopUp();
}

// In the home scene neither the event is posted nor the callback run. Elsewhere the callback comes
// last, when the base class has closed the popup and the event is out.
void UIPopUpListSong::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    // There it is the only way on.
    if (Use<Scenes>().ActiveIndex() == SceneID::MenuHome)
        return;
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = true, .animate = false});
    if (onClosePopUp)
        onClosePopUp();
}
} // namespace Zendrik::Tunefurs
