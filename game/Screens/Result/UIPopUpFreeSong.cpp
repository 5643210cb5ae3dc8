/*
 * Counts interstitials towards a free song and shows how far the count has come. The template
 * builds the pop-up, then SetUp does the work: it adds the ad just closed to the stored count,
 * unlocks the song when the count is full, and saves what is left. ShowProgress draws the result
 * from m_timeWatchAd, so it has to run after the count is set.
 */
#include "game/Screens/Result/UIPopUpFreeSong.h"

#include "engine/Core/Math.h"
#include "engine/Scene/Template.h"
#include "engine/Storage/Preferences.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "game/Screens/Shop/PrizeStage.h"
#include "game/Screens/SongList/SongRow.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float TICK_PITCH = 260;

void BuildTrail(GameObject& card, UIPopUpFreeSong& popup)
{
    // The trail is two pitches wide, 520, so the three ticks stand at its start, middle and end.
    GameObject& trail = AddRect(card, "Trail", At::Size(2 * TICK_PITCH, 200));
    GameObject& track = Box(trail, Palette::INK, 0, At::Center(0, -24).Wide().Height(42)).Object();
    Box(track, Palette::BISCUIT, 0, At::Fill(0, 7, 0, 7));
    popup.m_imgPercent = Picture(track, "UI/Result/TickTrail", At::Fill(0, 7, 0, 7));
    popup.m_imgPercent->Mode = ImageMode::FilledHorizontal;

    popup.m_sprTick = {LoadSprite("UI/Result/TickEmpty"), LoadSprite("UI/Result/TickFilled")};
    for (float step = 0; Handle<Image> & tick : popup.m_imgTicks)
    {
        // The step runs from 0, which gives -260, 0 and 260. It goes up in the PopIn call, after
        // the place is worked out, so the ticks pop in at 0.15, 0.3 and 0.45.
        tick = Picture(track, "", At::Center((step - 1) * TICK_PITCH).Size(140));
        PopIn(tick->Object(), 0.15f * ++step);
    }
    Wiggle(Icon(popup.m_imgTicks.back()->Object(), "Gift", At::TopRight(64, 64).Size(120)).Object());
}

void BuildFreeSongPopUp(GameObject& root)
{
    auto& popup = root.Add<UIPopUpFreeSong>();
    GameObject& card = Card(root, "Free song", Palette::SKY);
    popup.m_btnClosePopUp = CloseButton(card);

    Label(card, "Three ad breaks, one free song!", Typo::BODY, At::Wide(48).Height(60));
    BuildTrail(card, popup);
    popup.m_songItem = AddSongCard(card, At::Wide(44).Height(GameConfig::UI_SONG_SIZE));
    // Claim only closes the pop-up. SetUp has given the song by then, so closing with the other
    // button loses nothing.
    popup.m_btnClaim = Pulse(PrimaryButton(card, "Claim", Handler(popup, OnButtonClosePopUp)).Object(), 0.03f);
    Fanfare(*popup.m_btnClaim);
}

const Template FREE_SONG_POPUP(GameDataFilePath::UI_PopUp_FreeSong, BuildFreeSongPopUp);
} // namespace

void UIPopUpFreeSong::SetUp(QP_ResultController& resultController, const SongRef& song)
{
    m_resultController = resultController;
    auto& preferences = Use<Preferences>();
    // A negative stored count is taken as 0. A stored 2 becomes 3, which earns the song and stores
    // 0.
    m_timeWatchAd = AddClamped(std::max(preferences.GetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL), 0), 1);

    const bool isEarned = m_timeWatchAd >= ADS_PER_SONG;
    if (isEarned)
    {
        // The song is the player's on disk before the count starts again: a game closed between the two writes gives
        // another song at the next ad break, rather than taking this one away.
        ProfileManager::Instance().UnlockSong(*song);
        ProfileManager::Instance().WriteNow();
        m_resultController->UpdateListSong(song);
    }
    // Only the stored count goes back to 0. The member keeps its 3, so that the ticks below are
    // all drawn filled.
    preferences.SetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, isEarned ? 0 : m_timeWatchAd);

    m_songItem->SetUp(song, Music_TextureStoreManager::Instance().GetSongCover(song, 0, true), 0);
    m_btnClaim->SetActive(isEarned);
    ShowProgress();
}

void UIPopUpFreeSong::ShowProgress()
{
    // The comparison gives 0 or 1 and picks the empty or the filled sprite. At a count of 2 the
    // first two ticks are filled and the trail is (2 - 1) / (3 - 1) = 0.5 full, up to the middle
    // tick.
    for (int index = 0; const Handle<Image>& tick : m_imgTicks)
        tick->Picture = m_sprTick[index++ < m_timeWatchAd];
    m_imgPercent->FillAmount = static_cast<float>(m_timeWatchAd - 1) / (ADS_PER_SONG - 1);
}

void UIPopUpFreeSong::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_FREE_SONG_SHOW);
}

void UIPopUpFreeSong::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_FREE_SONG_CLOSE);
}
} // namespace Zendrik::Tunefurs::UI
