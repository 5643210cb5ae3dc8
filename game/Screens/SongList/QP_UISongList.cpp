/*
 * Holds the songs to show and hands the recycling list a filled row whenever it asks for one.
 * SetUp stores the songs, drops the one just played when on the result screen, may insert the
 * daily song, and reloads the scroller through RefreshView. With a daily song it also keeps the
 * list as it was given, so that Update can rebuild it when the daily song changes.
 */
#include "game/Screens/SongList/QP_UISongList.h"

#include "framework/GameConfig/GameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "framework/UI/Kit/Controls.h"
#include "game/Screens/SongList/SongRow.h"

#include <algorithm>

namespace Zendrik::Tunefurs::UI
{
namespace
{
// Counted from zero, so the daily song normally takes the third row.
constexpr std::ptrdiff_t DAILY_ROW = 2;

void Remove(SongList& songs, int id)
{
    if (const auto found = std::ranges::find(songs, id, &SongDataModel::ID); found != songs.end())
        songs.erase(found);
}
} // namespace

void QP_UISongList::Start()
{
    if (!m_isManualSetup)
        SetUp();
}

void QP_UISongList::OnEnable()
{
    SoundManager::Instance().ChangeSpeed(1);
}

// Does nothing until the daily song is due to change, then starts again from the list as given,
// without the old daily insertion. The scroll position is saved and restored around this because
// the reload in SetUp would lose it.
void QP_UISongList::Update()
{
    if (!m_dailySongChange || Use<WallClock>().Now() < *m_dailySongChange)
        return;
    const float position = m_scroller->Position();
    SetUp(std::move(m_givenSongs), true);
    m_scroller->JumpTo(position);
}

// Runs once, at the first reload, so the scroller and row templates must be set before then. The
// look of the ordinary rows is fixed here; changing their templates later has no effect.
void QP_UISongList::Initialize()
{
    if (std::exchange(m_isInit, true))
        return;
    m_isNewListen = GameManager::Instance().RemoteConfigData().Song_NewListenUI && m_songCellView2;
    m_currentSongCellView = m_isNewListen ? m_songCellView2 : m_songCellView;
    m_scroller->DataSource = this;
}

void QP_UISongList::SetUp()
{
    SetUp(GameManager::Instance().Music_GetListSong(), false);
}

void QP_UISongList::SetUp(SongList listSong, bool hasDailySong)
{
    m_dailySongChange.reset();
    // The copy is taken before any song is removed or inserted, since Update feeds it back through
    // this same method.
    if (hasDailySong)
        m_givenSongs = listSong;
    m_listSongData = std::move(listSong);
    const SongRef& current = GameManager::Instance().CurrentSong;
    if (current && ZKSceneManager::Instance().CurrentScene() == SceneID::GameResult)
        Remove(m_listSongData, current->ID);
    if (hasDailySong)
        InsertDailySong();
    RefreshView();
}

void QP_UISongList::InsertDailySong()
{
    GameManager& game = GameManager::Instance();
    const int id = game.Music_GetRandomDailySong();
    // The change time is set even if the song turns out to be owned and gets no row, so the list
    // is still rebuilt for the next one. An ID of 0 means no daily song and no timer.
    if (id != 0)
        m_dailySongChange = GameManager::DailySongChangeTime();
    const SongRef song = id == 0 ? nullptr : game.GetSongData(id);
    if (!song || std::ranges::count(ProfileManager::Instance().UserData.ListSongOwned, id) > 0)
        return;
    m_idSongDaily = id;
    // Removing the song first keeps it from appearing twice. The position is then limited by the
    // remaining length: with one song left, the daily song goes in at index 1, the end.
    Remove(m_listSongData, id);
    m_listSongData.insert(m_listSongData.begin() + std::min(DAILY_ROW, std::ssize(m_listSongData)), song);
}

void QP_UISongList::RefreshView()
{
    Initialize();
    m_scroller->ReloadData(m_currentPosition);
}

int QP_UISongList::GetNumberOfCells(RecyclingList&)
{
    return static_cast<int>(m_listSongData.size());
}

float QP_UISongList::GetCellViewSize(RecyclingList&, int)
{
    return GameConfig::UI_SONG_SIZE;
}

GameObject* QP_UISongList::GetCellView(RecyclingList& scroller, int dataIndex, int)
{
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells(scroller))
        return nullptr;
    const SongRef& song = m_listSongData[dataIndex];
    const Template* daily = m_isNewListen && m_songDailyCellView2 ? m_songDailyCellView2 : m_songDailyCellView;
    // The daily row is recognised by its song's ID rather than by its position.
    GameObject& cell = scroller.GetCellView(song->ID == m_idSongDaily ? *daily : *m_currentSongCellView);

    auto& row = cell.Get<QP_UISongListItem>();
    row.SetUp(song, Music_TextureStoreManager::Instance().GetSongCover(song, dataIndex, true), dataIndex + 1);
    // Until the player has used the free first pick, each row offers its song for free. This must
    // follow SetUp, which clears that offer on a reused row.
    if (!ProfileManager::Instance().UserData.IsFirstUnlockedSong)
        row.ForceSetFreeSongToUnlock();
    return &cell;
}

QP_UISongList& AddSongList(GameObject& parent, const Place& place)
{
    RecyclingList& scroller = ListArea(parent, place);
    scroller.PaddingTop = 10;
    scroller.PaddingBottom = 24;

    auto& list = scroller.Object().Add<QP_UISongList>();
    // Keeps Start from filling the list with the whole catalogue; the caller's SetUp supplies the
    // songs.
    list.m_isManualSetup = true;
    list.m_scroller = scroller;
    list.m_songCellView = &SONG_ROW;
    list.m_songDailyCellView = &DAILY_SONG_ROW;
    return list;
}
} // namespace Zendrik::Tunefurs::UI
