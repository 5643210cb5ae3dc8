/*
 * Fills one reusable row with a song and handles its buttons. SetUp chooses between the play and
 * ad buttons by ownership, then ShowSong replaces everything left from the previous song. The
 * preview mark is not kept by the row itself but read from the SoundManager in
 * SetupPreviewDisplay, which runs on each fill and on the loading and preview events heard while
 * the row is enabled. That is how a preview started on one row clears the mark on another.
 */
#include "game/Screens/SongList/QP_UISongListItem.h"

#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr int STARS_FOR_ENDLESS = 3;
constexpr std::array LOAD_EVENTS{ZKEventID::LoadSongDownloadStart, ZKEventID::LoadSongMP3Success,
                                 ZKEventID::LoadSongFailed};

// Turns on the object at the chosen position and the others off: with the status Downloading,
// value 2, the third object shows. A choice past the end leaves them all hidden.
void ShowOnly(std::span<const Handle<GameObject>> objects, auto choice)
{
    for (std::size_t index = 0; index < objects.size(); ++index)
        objects[index]->SetActive(index == static_cast<std::size_t>(choice));
}
} // namespace

void QP_UISongListItem::OnEnable()
{
    for (const ZKEventID event : LOAD_EVENTS)
        RegisterListener(*this, event, &QP_UISongListItem::SetupPreviewDisplay);
    RegisterListener(*this, TunefursEventID::UpdateSongPreview, &QP_UISongListItem::SetupPreviewDisplay);
}

// Mirrors OnEnable event for event, so a row that is enabled again does not end up registered
// twice.
void QP_UISongListItem::OnDisable()
{
    for (const ZKEventID event : LOAD_EVENTS)
        RemoveListener(*this, event, &QP_UISongListItem::SetupPreviewDisplay);
    RemoveListener(*this, TunefursEventID::UpdateSongPreview, &QP_UISongListItem::SetupPreviewDisplay);
}

void QP_UISongListItem::SetUp(SongRef song, SpriteRef sprDisk, int index)
{
    if (!song)
        return;
    // Ownership has to be read before the song is moved into ShowSong on the next line.
    ShowButtons(ProfileManager::Instance().IsOwnSong(*song));
    ShowSong(std::move(song), std::move(sprDisk), index);
}

void QP_UISongListItem::ShowSong(SongRef song, SpriteRef sprDisk, int index)
{
    m_songData = std::move(song);
    // Rows are reused, so a free offer made for the previous song must not carry over to this one.
    m_isForeceUnlockFreeSong = false;
    Object().Get<ListItemId>().Value = m_songData->ID;

    m_txtSongName->Value = m_songData->Name;
    m_txtAuthor->Value = m_songData->Author;
    m_txtIndex->Value = std::to_string(index);
    // The number's parent is switched, so whatever surrounds the number disappears with it at
    // index 0.
    m_txtIndex->Object().Parent()->SetActive(index > 0);
    ShowOnly(m_songDifficult, m_songData->Difficult);

    const ProfileManager& profile = ProfileManager::Instance();
    const int score = profile.Music_GetHighscoreTaked(m_songData->ID);
    m_txtScore->Value = std::to_string(score);
    m_scoreObject->SetActive(score > 0);
    const int stars = profile.Music_GetStarTaked(m_songData->ID);
    m_uiStar->DisplayStar(stars);
    // The endless tag needs three stars: a best result of 2 hides it.
    m_tagEndlessMode->SetActive(stars >= STARS_FOR_ENDLESS);

    SetupFavoriteStatus();
    // The cover is also kept in a field because OnButtonListening sends it along when a preview
    // starts.
    m_imgDisk->Picture = m_currentDiskSprite = std::move(sprDisk);
    SetupPreviewDisplay();
}

void QP_UISongListItem::ShowButtons(bool canPlay)
{
    if (m_btnPlay)
        m_btnPlay->SetActive(canPlay);
    if (m_btnPlayAds)
        m_btnPlayAds->SetActive(!canPlay);
}

// Changes the buttons and sets a flag, but unlocks nothing yet; the profile is written when the
// player presses play.
void QP_UISongListItem::ForceSetFreeSongToUnlock()
{
    ShowButtons(true);
    m_isForeceUnlockFreeSong = true;
}

void QP_UISongListItem::SetupPreviewDisplay()
{
    // An event can arrive after the row is enabled but before it has been given a song.
    if (!m_songData)
        return;
    const SoundManager& sound = SoundManager::Instance();
    // Downloading is tested first, so it wins if the song also counts as the one being listened
    // to.
    m_currentStatus = sound.IsDownloadSong(m_songData->ID)    ? UISongStatus::Downloading
                      : sound.IsListeningSong(m_songData->ID) ? UISongStatus::Listening
                                                              : UISongStatus::Normal;
    ShowOnly(m_objListenStatus, m_currentStatus);
}

void QP_UISongListItem::OnButtonPlay()
{
    // Uses up the free pick: with IsFirstUnlockedSong set, the list stops offering free songs on
    // rows it fills from now on. The song is unlocked before it is played.
    if (m_isForeceUnlockFreeSong)
    {
        ProfileManager& profile = ProfileManager::Instance();
        profile.UserData.IsFirstUnlockedSong = true;
        profile.UnlockSong(*m_songData);
    }
    SoundManager::Instance().PlayButtonSound();
    GameManager::Instance().PlaySongWithMode(m_songData);
}

void QP_UISongListItem::OnButtonPlayAds()
{
    AdsManager& ads = AdsManager::Instance();
    // The preview is stopped only if there is an ad to show; without one it goes on playing.
    if (ads.HasVideoRewawrded())
        SoundManager::Instance().StopSong();

    // By the time the ad ends, this row may be showing another song.
    const auto unlock = [song = m_songData] {
        TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_SONG);
        ProfileManager::Instance().UnlockSong(*song);
        GameManager::Instance().PlaySongWithMode(song);
    };
    ads.ViewRewardedVideo(Guarded(*this, unlock), {}, AdsManager::UNLOCK_SONG, true);
}

// Works as a switch for the preview. With music on, a listening row whose sound has ended has
// isRunning false and loads the song again; with music off, isRunning is true although nothing
// sounds, so the press stops it.
void QP_UISongListItem::OnButtonListening()
{
    SoundManager& sound = SoundManager::Instance();
    sound.PlayButtonSound();

    // A preview that has run out starts again; one that the music switch keeps silent can still be put away.
    const bool isRunning = sound.IsSongPlaying() || !ProfileManager::Instance().UserData.IsMusicOn;
    if (sound.IsPlayingSong(m_songData->ID) || (m_currentStatus == UISongStatus::Listening && isRunning))
        sound.StopSongListening();
    else
    {
        sound.LoadSongListeningQuenpaw(m_songData, {}, false);
        PostEvent(*this, TunefursEventID::OnPlaySongFromList, m_currentDiskSprite);
    }
    // Posted on both paths so that the enabled rows, this one included, read their status afresh.
    PostEvent(*this, TunefursEventID::UpdateSongPreview);
}

void QP_UISongListItem::OnButtonFavorite()
{
    // The change is saved first, since the redraw that follows is a hook for derived rows; in this
    // class it does nothing.
    ProfileManager::Instance().ChangeSongFavoriteStatus(m_songData->ID);
    SetupFavoriteStatus();
}
} // namespace Zendrik::Tunefurs::UI
