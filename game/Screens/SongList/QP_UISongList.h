// Feeds a recycling list with song rows, one of which may be the daily song's.
#pragma once

#include "engine/Core/DateTime.h"
#include "engine/UI/Place.h"
#include "engine/UI/RecyclingList.h"
#include "framework/GameData/SongDataModel.h"

namespace Zendrik::Tunefurs::UI
{
class QP_UISongList final : public Component, public ListDataSource
{
public:
    bool m_isManualSetup = false; // otherwise it starts with the whole catalogue
    Handle<RecyclingList> m_scroller;
    const Template* m_songCellView = nullptr;
    const Template* m_songDailyCellView = nullptr;

    // A second look, which the remote configuration may ask for.
    const Template* m_songCellView2 = nullptr;
    const Template* m_songDailyCellView2 = nullptr;

    void SetUp(SongList listSong, bool hasDailySong);
    void SetUp();
    void RefreshView();
    void SetCurDailySongId(int id) { m_idSongDaily = id; }

    const SongList& Songs() const { return m_listSongData; }

    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
    GameObject* GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Initialize();
    void InsertDailySong();

    const Template* m_currentSongCellView = nullptr;
    bool m_isNewListen = false;
    SongList m_listSongData;
    SongList m_givenSongs;                     // before the daily song was put in
    std::optional<DateTime> m_dailySongChange; // when the daily row must take another song
    int m_idSongDaily = -1;
    float m_currentPosition = 0; // where a reload starts: 0 is the top
    bool m_isInit = false;
};

// A list with the usual rows that waits for its SetUp. At least 960 wide.
QP_UISongList& AddSongList(GameObject& parent, const Place& place);
} // namespace Zendrik::Tunefurs::UI
