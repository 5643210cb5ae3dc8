// What the result screen does as it opens.
#include "game/Screens/Result/QP_ResultController.h"

#include "ads/Core/ZKAdsEvent.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Log/ZKLog.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "framework/UI/UIBannerAutoResize.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/Result/CoinFlight.h"
#include "game/Screens/Result/UI_PopUp_NewSong.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float STAR_INTERVAL = 0.5f;
constexpr float FANFARE_DELAY = 0.2f;
constexpr float POLL_INTERVAL = 0.2f;

void PreviewLastSong()
{
    auto& sound = SoundManager::Instance();
    sound.ListenLastSong(true);
    sound.ChangeSpeed(1);
}

// Before the next songs are chosen, so that they show the song as the player's own.
void UnlockASongForAFirstCompletion(int formerStars)
{
    auto& game = GameManager::Instance();
    // Does nothing if the remote config has this switched off, if the run fell short of full
    // stars, or if it brought no more stars than the song had before. Repeating a song with the
    // same result therefore unlocks nothing.
    if (!game.RemoteConfigData().Result_UnlockSongIfCompleted ||
        game.Song_CurrentStar < QP_ResultController::FULL_STARS || formerStars >= game.Song_CurrentStar)
        return;
    if (const SongRef song = game.Music_GetNextSongUnlock(game.CurrentSong))
        ProfileManager::Instance().UnlockSong(*song);
}

void ReportFirstResultOnce()
{
    auto& preferences = Use<Preferences>();
    if (preferences.GetInt(ZKPlayerPrefsDefine::FIRST_TIME_END_GAME) != 0)
        return;
    // The mark is stored before the event is logged, and any value other than 0 counts as already
    // reported.
    preferences.SetInt(ZKPlayerPrefsDefine::FIRST_TIME_END_GAME, 1);
    TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_RESULT);
}
} // namespace

void QP_ResultController::Start()
{
    auto& game = GameManager::Instance();
    auto& profile = ProfileManager::Instance();
    auto& ads = AdsManager::Instance();
    // Read now because the flag is set at the end of this method; the layout, the song list and
    // the ad below all depend on the former value.
    const bool isFirstResult = !profile.UserData.IsShowedFisrtResultTutPopUp;
    const int stars = game.Song_CurrentStar;

    m_uiBanner->DoResizeBoard(game.RemoteConfigData().BannerPosition, false);
    ads.ShowBanner();
    // Has to run before ShowRun and IETakeStar, since it changes the handles through which they
    // show the texts and stars.
    if (isFirstResult)
        UseFirstResultLayout();

    ShowRun(isFirstResult);
    // SaveResult runs first, as the argument, and returns the stars held before this run. It also
    // pays out the coins, so the balance read on the next line already includes them, as
    // CoinFlight expects.
    UnlockASongForAFirstCompletion(SaveResult());
    m_coinFlight->Play(TF_GamePlay::Coin, profile.Coin());
    SetupListSong(isFirstResult);
    if (stars >= FULL_STARS)
        TrackingManager::Instance().LogSongCompleted(*game.CurrentSong);
    // With 0 stars the routine would light nothing but still ask for a fanfare, so it isn't
    // started.
    if (stars > 0)
        StartRoutine(IETakeStar(stars));
    m_btnWonGroup->SetActive(stars >= FULL_STARS);
    m_btnLossGroup->SetActive(stars < FULL_STARS);
    ReportFirstResultOnce();

    // The first result asks for its ad and starts the preview at once. Later ones go through
    // IEWaitShowAds, which holds the preview back until the ad is over or is known not to come.
    if (isFirstResult)
    {
        ads.ShowInterstitialAds();
        PreviewLastSong();
    }
    else
        StartRoutine(IEWaitShowAds());

    // Both flags are set before the save, and after everything above that depends on this being
    // the first result.
    profile.SetIsTutorialSongCompleted(true);
    profile.UserData.IsShowedFisrtResultTutPopUp = true;
    profile.SaveLocalUserData(false);
}

// A preview that is still on its way must not begin over the next scene.
void QP_ResultController::OnDisable()
{
    // The sound manager may already be gone when the screen is disabled, so this asks for an
    // existing one and accepts null.
    if (auto* sound = SoundManager::ExistingInstance())
        sound->StopSongListening();
}

// Points the shared handles at the widgets of the first-result layout, so that the code which
// fills them in needs no second path.
void QP_ResultController::UseFirstResultLayout()
{
    m_inforSong->SetActive(false);
    m_inforSongForFirstTut->SetActive(true);
    m_vfxStar = m_vfxStarForFirstTut;
    m_txtCoin = m_txtCoinForFirstTut;
    m_txtSongName = m_txtSongNameForFirstTut;
}

// Before the run is saved, since a record is measured against the former bests.
void QP_ResultController::ShowRun(bool isFirstResult)
{
    const auto& profile = ProfileManager::Instance();
    const SongDataModel& song = *GameManager::Instance().CurrentSong;

    // Either a higher score or more perfect notes makes a record; equalling the former best does
    // not.
    m_tagNewRecord->SetActive(TF_GamePlay::SumScore > profile.Music_GetHighscoreTaked(song.ID) ||
                              TF_GamePlay::SumPerfect > profile.GetMusic_TakePerfect(song.ID));
    m_txtSongName->Object().SetActive(isFirstResult);
    m_txtSongNameText->Object().SetActive(!isFirstResult);
    m_txtSongName->Value = m_txtSongNameText->Value = song.Name;
    m_txtCoin->Value = std::to_string(TF_GamePlay::SumScore);
    // MaxPerfectNote is multiplied by the rounds played: 40 notes over 2 rounds are shown as a
    // maximum of 80.
    m_txtPerfectCount->Value =
        fmt::format("Perfect: {} / {}", TF_GamePlay::SumPerfect, TF_GamePlay::MaxPerfectNote * TF_GamePlay::RoundCount);
}

int QP_ResultController::SaveResult() const
{
    const auto& game = GameManager::Instance();
    auto& profile = ProfileManager::Instance();

    profile.CurrencyCoinEarn(TF_GamePlay::Coin, "Ingame");
    // Read before the save below, which may replace it; the caller compares it with this run's
    // stars to decide on an unlock.
    const int formerStars = profile.Music_GetStarTaked(game.CurrentSong->ID);
    profile.SaveSongDataMusic({.SongID = game.CurrentSong->ID,
                               .HighScore = TF_GamePlay::SumScore,
                               .HighStar = game.Song_CurrentStar,
                               .HighestPerfectQuantity = TF_GamePlay::SumPerfect,
                               .MaxPerfectNote = TF_GamePlay::MaxPerfectNote});
    return formerStars;
}

void QP_ResultController::ShowCover()
{
    const auto& game = GameManager::Instance();
    if (!Dvd || !game.CurrentSong)
        return;

    const SongList& catalogue = game.Music_GetListSong();
    const auto found = std::ranges::find(catalogue, game.CurrentSong->ID, &SongDataModel::ID);
    // A song that isn't in the catalogue gets index 0, so the cover is still asked for.
    const int index = found == catalogue.end() ? 0 : static_cast<int>(found - catalogue.begin());
    const SpriteRef cover = Music_TextureStoreManager::Instance().GetSongCover(game.CurrentSong, index, true);
    // Without a cover the picture already on the disc stays.
    if (!cover)
        return ZKLog::LogWarning("[Result] Failed to get sprite for current song");
    Dvd->Picture = cover;
    ZKLog::Log("[Result] Updated DVD icon for song: {0}, index: {1}", game.CurrentSong->Name, index);
}

Task QP_ResultController::IETakeStar(int star)
{
    // The stars, and the popup for a new song, are held back while this flag is set; it is looked
    // at every 0.2 seconds.
    while (m_isWaitShowNewCharacter)
        co_await Seconds(POLL_INTERVAL);

    if (m_isUnlockNewSong)
        UIPopUpManager::Instance()
            .CreatePopUp<UI_PopUp_NewSong>(GameDataFilePath::UI_POPUP_NEWSONG)
            .SetUp(m_nextSong, Music_TextureStoreManager::Instance().GetSongCover(m_nextSong, 0, true));

    // The count may exceed FULL_STARS, but no more than that many stars are lit, half a second
    // apart.
    for (int index = 0; index < std::min(star, FULL_STARS); ++index)
    {
        m_vfxStar[static_cast<std::size_t>(index)]->SetActive(true);
        SoundManager::Instance().PlaySound(SoundManager::QP_STAR_TAKE);
        co_await Seconds(STAR_INTERVAL);
    }
    // The fanfare's name ends in the star count, and none is asked for above FULL_STARS.
    if (star > FULL_STARS)
        co_return;
    co_await Seconds(FANFARE_DELAY);
    SoundManager::Instance().PlaySound(SoundManager::QP_STAR + std::to_string(star));
}

// Waits in a loop on m_isWaitInterstitialAds. An ad that is shown or fails to show clears the flag
// through ReleaseButtons, and only then does the song preview begin.
Task QP_ResultController::IEWaitShowAds()
{
    using Interstitial = Ads::ZKAdsEvent::Interstitial;

    // Listening begins first: the ad may be reported before the request returns.
    const auto release = [this](const auto&) { StartRoutine(ReleaseButtons()); };
    Interstitial::OnAdShowEvent.Add(*this, release);
    Interstitial::OnAdShowFailedEvent.Add(*this, release);

    auto& ads = AdsManager::Instance();
    ++ads.CountGamePlayAds;
    // A false result means there is nothing to wait for: the loop is skipped and the preview
    // starts straight away.
    m_isWaitInterstitialAds = ads.ShowInterstitialAds(false, {}, Guarded(*this, [this] { OnAdsInterClose(); }));
    while (m_isWaitInterstitialAds)
        co_await NextFrame();

    // Removed once the wait is over, so that an interstitial shown later doesn't start
    // ReleaseButtons on this screen again.
    Interstitial::OnAdShowEvent.Remove(*this);
    Interstitial::OnAdShowFailedEvent.Remove(*this);
    PreviewLastSong();
}

Task QP_ResultController::ReleaseButtons()
{
    // The ad event can arrive while ShowInterstitialAds is still running, before its result is
    // assigned to the flag. Clearing the flag at once would be undone by that assignment, and
    // IEWaitShowAds could go on waiting. One frame later, the clearing comes last.
    co_await NextFrame();
    m_isWaitInterstitialAds = false;
}
} // namespace Zendrik::Tunefurs::UI
