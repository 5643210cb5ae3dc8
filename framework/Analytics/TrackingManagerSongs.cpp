// The song events, each counted for its own song, and the order in which songs were first played.
#include "engine/Core/Math.h"
#include "engine/Storage/Preferences.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Analytics/ZK_MMPEvent.h"
#include "framework/Analytics/ZK_MMPManager.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

namespace Zendrik
{
using Analytics::ZK_MMPManager;
using Event = TrackingEventName;
using Parameter = TrackingEventParameterName;
using PartnerKey = Analytics::ZK_MMPEvent::AppsFlyerEvent;

namespace
{
// The place is part of the event name, so this bounds how many names exist:
// y_play_song_with_order_1 to y_play_song_with_order_20. Song 21 still gets its place, but no
// event.
constexpr int LAST_REPORTED_ORDER = 20;

// One stored key for each song. Places already on a device are found only while this text stays
// the same.
std::string OrderKey(int songID)
{
    return fmt::format("{}{}", ZKPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_, songID);
}

// 0 for a song that has no place yet.
int StoredOrder(int songID)
{
    // The counter is raised before a place is given, so places start at 1 and 0 is free to mean
    // none.
    return Use<Preferences>().GetInt(OrderKey(songID));
}

// Raises the shared counter and gives the song the new value: with 4 places taken, it stores and
// returns 5. Check StoredOrder first, or a song that has a place gets a second one and its old
// place belongs to nobody.
int AssignOrder(int songID)
{
    auto& preferences = Use<Preferences>();
    const int order = AddClamped(preferences.GetInt(ZKPlayerPrefsDefine::MAX_INDEX_OF_SONG), 1);
    // Were only this write kept, a place would be skipped; in the other order two songs could
    // share one.
    preferences.SetInt(ZKPlayerPrefsDefine::MAX_INDEX_OF_SONG, order);
    preferences.SetInt(OrderKey(songID), order);
    return order;
}

// The name of the price's type, or its number when the catalogue knows more types than this build.
std::string UnlockType(const SongDataModel& song)
{
    // The null default marks a value that has no described name. A string made from null is
    // undefined, hence the test; an undescribed type 7 gives the text 7.
    const char* name = boost::describe::enum_to_string(song.Price.Type, nullptr);
    return name ? name : std::to_string(static_cast<int>(song.Price.Type));
}

// For song 12, song_start gives song_start_12, so the starts and fails of one song are counted
// apart. Only the counter has the ID; the event keeps its plain name.
std::string CounterOf(std::string_view eventName, const SongDataModel& song)
{
    return fmt::format("{}_{}", eventName, song.ID);
}
} // namespace

// Call this before the song's other reports: they take no mode or play type, but read m_songMode
// and LevelType as they were left here.
void TrackingManager::LogSongStart(const SongDataModel& songData, std::string_view songPlayType,
                                   std::string_view songMode)
{
    AdsManager::Instance().CurrentSongAdsName = songData.SongNameDownload;
    m_songMode = songMode.empty() ? TrackingEventParameterValue::NORMAL : songMode;
    if (!songPlayType.empty())
        LevelType = songPlayType;
    // This must come before LogSongInformation, which silently gives a new song its place through
    // GetSongOrder. LogSongOrder would then find a place and skip the first-play event.
    const int order = LogSongOrder(songData);
    LogSongInformation(Event::SONG_START, songData);
    ZK_MMPManager::Instance().LogEventLevelStart(order, songPlayType, {PartnerKey::NAME, songData.SongNameDownload});
}

void TrackingManager::LogSongCompleted(const SongDataModel& songData)
{
    // Goes first because it gives the song a place if it has none; StoredOrder below would
    // otherwise hand the partner 0.
    LogSongInformation(Event::SONG_COMPLETED, songData);
    ZK_MMPManager::Instance().LogEventLevelCompleted(StoredOrder(songData.ID), LevelType,
                                                     {PartnerKey::NAME, songData.SongNameDownload});
}

void TrackingManager::LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID,
                                  std::string_view reason)
{
    LogSongInformation(Event::SONG_FAIL, songData, songPercent, lastNoteID, reason);
    ZK_MMPManager::Instance().LogEventLevelFail(StoredOrder(songData.ID), LevelType,
                                                {PartnerKey::NAME, songData.SongNameDownload});
}

// The partner gets the same kind of report as from LogSongCompleted, whatever the percentage;
// progress and reason go only into our own event.
void TrackingManager::LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID,
                                 std::string_view reason)
{
    LogSongInformation(Event::SONG_END, songData, songPercent, lastNoteID, reason);
    ZK_MMPManager::Instance().LogEventLevelCompleted(StoredOrder(songData.ID), LevelType,
                                                     {PartnerKey::NAME, songData.SongNameDownload});
}

int TrackingManager::LogSongOrder(const SongDataModel& songData)
{
    if (const int stored = StoredOrder(songData.ID); stored != 0)
        return stored;
    const int order = AssignOrder(songData.ID);
    if (order <= LAST_REPORTED_ORDER)
        LogEvent(fmt::format("{}_{}", Event::PLAY_SONG_WITH_ORDER, order), Parameter::SONG_NAME,
                 songData.SongNameDownload);
    return order;
}

// Gives the same place as LogSongOrder, but as text and without an event for a new song.
std::string TrackingManager::GetSongOrder(int songID)
{
    const int stored = StoredOrder(songID);
    return std::to_string(stored != 0 ? stored : AssignOrder(songID));
}

void TrackingManager::LogSongInformation(std::string_view eventName, const SongDataModel& songData)
{
    LogCounted(eventName, CounterOf(eventName, songData),
               {{Parameter::SONG_NAME, songData.SongNameDownload},
                {Parameter::SONG_MODE, m_songMode},
                {Parameter::SONG_UNLOCK_TYPE, UnlockType(songData)},
                {Parameter::SONG_PLAY_TYPE, LevelType},
                {Parameter::SONG_ORDER, GetSongOrder(songData.ID)}});
}

void TrackingManager::LogSongInformation(std::string_view eventName, const SongDataModel& songData, int songPercent,
                                         int lastNoteID, std::string_view reason)
{
    Services::EventParameters parameters{{Parameter::SONG_NAME, songData.SongNameDownload},
                                         {Parameter::SONG_UNLOCK_TYPE, UnlockType(songData)},
                                         {Parameter::SONG_PLAY_TYPE, LevelType},
                                         {Parameter::SONG_MODE, m_songMode},
                                         {Parameter::SONG_ORDER, GetSongOrder(songData.ID)},
                                         {Parameter::SONG_PROGRESS, songPercent},
                                         {Parameter::SONG_LAST_NOTE, lastNoteID}};
    if (!reason.empty())
        parameters.emplace_back(Parameter::DIE_REASON, reason);
    LogCounted(eventName, CounterOf(eventName, songData), std::move(parameters));
}
} // namespace Zendrik
