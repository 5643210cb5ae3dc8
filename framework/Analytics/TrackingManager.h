// The one door to analytics. Events wait here, as they were when logged, until the service is ready; song, coin and
// level reports also go on to the measurement partner.
#pragma once

#include "framework/Analytics/TextPairs.h"
#include "framework/Analytics/TrackingNames.h"
#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"
#include "services/Analytics/Analytics.h"

namespace Zendrik
{
struct SongDataModel;

class TrackingManager final : public SingletonMono<TrackingManager>
{
public:
    static constexpr std::string_view DAILY_REWARD = "daily_reward";
    static constexpr std::string_view USER_MEDIA_SOURCE = "media_source";
    static constexpr std::string_view USER_CAMPAIGN = "campaign";
    static constexpr std::string_view AD_PLATFORM_ADMOB = "Admob";

    std::string LevelType{TrackingEventParameterValue::MAIN};
    std::function<void(const std::string&)> OnLogLTVCheckpoint;

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view parameterValue); // as "id"
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);
    void LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue);
    void LogEvent(std::string_view eventName, TextPairs parametersString);
    void LogEvent(std::string_view eventName, Services::EventParameters parameters);

    // Adds the connection and how often the event was sent before. A list of odd length sends nothing.
    void LogEventAccumulated(std::string_view eventName, TextPairs eventParams = {});
    int GetEventAccumulatedCount(std::string_view eventName); // and counts one more

    void LogAdImpression(std::string_view adPlatform, std::string_view adSource, std::string_view adUnitName,
                         std::string_view adFormat, double revenue, std::string_view revenueCurrency);
    void LogAdsRewarded(std::string_view placement);
    void LogLTVCheckPoint(int day, double checkpoint);

    void LogVirtualCurrencyEarn(std::string_view currencyName, std::int64_t value, std::string_view source, int level);
    void LogVirtualCurrencySpend(std::string_view currencyName, std::int64_t value, std::string_view itemName,
                                 int level);

    // An empty play type keeps the last one, an empty mode is "normal", and an empty reason is left out.
    void LogSongStart(const SongDataModel& songData, std::string_view songPlayType, std::string_view songMode);
    void LogSongCompleted(const SongDataModel& songData);
    void LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID, std::string_view reason);
    void LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID, std::string_view reason = {});

    // A song's place among those that this device has played, from 1. A new song is given the next place.
    int LogSongOrder(const SongDataModel& songData);
    std::string GetSongOrder(int songID);

    void LogEventUserJourney(std::string_view eventName, int level);
    void LogLevelStart(int levelName, std::string_view levelType);
    void LogLevelFail(int levelName, std::string_view levelType);
    void LogLevelCompleted(int levelName, std::string_view levelType);
    void LogCheckpoint(int index);
    void LogPassStar(int /*oldStar*/, int /*newStar*/) {}

    void SetUserProperty(TextPairs parametersString);
    void SetCurrentScreen(std::string_view screenName);

    std::string LevelNameTracking() const;
    std::string_view GetConnectStatus() const;

private:
    struct DeferredSend
    {
        std::string Name;
        Services::EventParameters Parameters;
    };

    void OnEnable() override;
    void OnDisable() override;
    void WaitLogEventFirebase(DeferredSend actionLog) { m_queueActionFirebase.push_back(std::move(actionLog)); }
    void OnLogFirebaseQueueEvent();

    void LogSongInformation(std::string_view eventName, const SongDataModel& songData);
    void LogSongInformation(std::string_view eventName, const SongDataModel& songData, int songPercent, int lastNoteID,
                            std::string_view reason);
    void LogCounted(std::string_view eventName, std::string_view counter, Services::EventParameters parameters);
    void LogLevel(std::string_view eventName, int levelName, std::string_view levelType);

    int m_currentLevelTracking = 0;
    std::vector<DeferredSend> m_queueActionFirebase;
    std::string m_songMode;
};
} // namespace Zendrik
