// Where the player goes from the result screen: the next songs, the songs that it gives away, and its buttons.
#include "engine/UI/Image.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "game/Screens/Result/UIPopUpFreeSong.h"
#include "game/Screens/SongList/QP_UISongList.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr int NEXT_SONG_COUNT = 10;
// Marks a list that has no daily song in it. The ad marks and the daily timer both test for it.
constexpr int NO_DAILY_SONG = -1;

bool IsOwned(const SongRef& song)
{
    return ProfileManager::Instance().IsOwnSong(*song);
}

bool IsDaily(const SongRef& song)
{
    return song->ID == GameManager::Instance().Music_GetRandomDailySong();
}

void ShowAll(const QP_ResultController::OnePerGroup& objects, bool isShown)
{
    for (const Handle<GameObject>& object : objects)
        object->SetActive(isShown);
}
} // namespace

// Builds the lower half of the screen, and may be run again: after an interstitial, and when the
// daily song changes. Each run hides the cat badge and picks the next song afresh.
void QP_ResultController::SetupListSong(bool isFirstResult)
{
    m_btnHome->SetActive(!isFirstResult);
    ShowAll(m_btnReplay, !isFirstResult);
    iconNewCharacterUnlocked->Object().Parent()->SetActive(false);

    auto& game = GameManager::Instance();
    // Only the call for later results is handed this variable, so on a first result it keeps its
    // starting value and no timer is set.
    int dailyId = NO_DAILY_SONG;
    const SongList songs = isFirstResult ? game.Music_GetListSong(NEXT_SONG_COUNT)
                                         : game.Music_GetRandomSongResult(game.CurrentSong, NEXT_SONG_COUNT, dailyId);
    ChooseNextSong(songs, isFirstResult);

    // This has to follow ChooseNextSong: a song just unlocked there counts as owned, and so Next
    // loses its ad mark. With no next song, the whole button around each mark is hidden too.
    ShowAll(m_iconAds, m_nextSong && dailyId == NO_DAILY_SONG && !IsOwned(m_nextSong));
    for (const Handle<GameObject>& mark : m_iconAds)
        mark->FindInParents<Button>()->Object().SetActive(m_nextSong != nullptr);

    m_songList->SetCurDailySongId(dailyId);
    m_songList->SetUp(songs, false);
    ShowCover();
    m_dailySongChange = dailyId == NO_DAILY_SONG ? std::nullopt : GameManager::DailySongChangeTime();
}

// The daily song offered first gives way to the next one, which is free in its turn.
void QP_ResultController::Update()
{
    // The time is set only for a list with a daily song, which a first result doesn't have, so
    // false is the right layout here. SetupListSong then replaces the time or clears it.
    if (m_dailySongChange && Use<WallClock>().Now() >= *m_dailySongChange)
        SetupListSong(false);
}

// Three stars unlock it. They are not spent on the daily song, which is free today, while another is locked.
void QP_ResultController::ChooseNextSong(const SongList& songs, bool isFirstResult)
{
    m_nextSong = songs.empty() ? nullptr : songs.front();
    // The first song decides: if it is owned already, nothing is unlocked, even when a later one
    // is locked.
    m_isUnlockNewSong =
        m_nextSong && !IsOwned(m_nextSong) && !isFirstResult && GameManager::Instance().Song_CurrentStar >= FULL_STARS;
    if (!m_isUnlockNewSong)
        return;

    // For a list of the locked daily song, an owned song and a locked song, the third is unlocked.
    // If only the daily song is locked, the search finds nothing and the daily song itself is
    // unlocked.
    const auto other =
        std::ranges::find_if(songs, [](const SongRef& song) { return !IsDaily(song) && !IsOwned(song); });
    if (other != songs.end())
        m_nextSong = *other;
    ProfileManager::Instance().UnlockSong(*m_nextSong);
}

// The whole view is refreshed whichever song is passed. The next song and the ad marks stay as
// they are until SetupListSong runs.
void QP_ResultController::UpdateListSong(const SongRef&)
{
    m_songList->RefreshView();
}

void QP_ResultController::OnAdsInterClose()
{
    auto& game = GameManager::Instance();
    // The pop-up goes first, since its SetUp may unlock the song, and the list built after it then
    // sees the new ownership. With no song left to give, there is no pop-up and the ad is not
    // counted.
    if (const SongRef song = game.Music_GetNextSongUnlock(game.CurrentSong))
        UIPopUpManager::Instance().CreatePopUp<UIPopUpFreeSong>(GameDataFilePath::UI_PopUp_FreeSong).SetUp(*this, song);
    SetupListSong(false);
}

void QP_ResultController::OnButtonReplay()
{
    if (m_isWaitInterstitialAds)
        return;
    const SongRef song = GameManager::Instance().CurrentSong;
    SoundManager::Instance().PlayButtonSound();
    SoundManager::Instance().LoadSong(song);
    ZKSceneManager::Instance().LoadScene(SceneID::MainGame);
    TrackingManager::Instance().LogSongStart(*song, TrackingEventParameterValue::MAIN,
                                             TrackingEventParameterValue::MAIN);
}

void QP_ResultController::OnButtonNextSong()
{
    if (m_isWaitInterstitialAds || !m_nextSong)
        return;
    ProfileManager::Instance().UserData.IsFirstUnlockedSong = true;
    SoundManager::Instance().PlayButtonSound();
    if (IsDaily(m_nextSong) || IsOwned(m_nextSong))
        return GameManager::Instance().PlaySongWithMode(m_nextSong);

    // The song is captured by value, because Update can put another one in m_nextSong while the
    // video is open. The unlock waits in this callback and is not done on the press.
    const auto unlockAndPlay = [song = m_nextSong] {
        TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_NEXT_SONG);
        ProfileManager::Instance().UnlockSong(*song);
        GameManager::Instance().PlaySongWithMode(song);
    };
    AdsManager::Instance().ViewRewardedVideo(unlockAndPlay, {}, AdsManager::NEXT_SONG);
}

void QP_ResultController::OnButtonHome()
{
    // Home holds back while an interstitial is awaited, and otherwise leaves the same way as the
    // list button.
    if (!m_isWaitInterstitialAds)
        OnButtonSong();
}

void QP_ResultController::OnButtonSong()
{
    SoundManager::Instance().PlayButtonSound();
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
}
} // namespace Zendrik::Tunefurs::UI
