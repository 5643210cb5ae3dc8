// The values that can be tuned from afar. A field's name is its remote key, and its default holds until a value
// arrives.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Zendrik
{
// Holds the remotely tuned values as plain fields, with a description below that lets other code
// walk through them by name. The update check reads its version limits here, and the debug panel
// builds its rows from the same description and edits the fields in place. Each field is a switch,
// a number or a text, which are the kinds that the panel can edit.
struct RemoteConfigDataModel
{
    int FirstSongID = 0;
    bool MenuHome_SongDailyFree = false;
    bool Song_NewListenUI = false;
    bool Result_UnlockSongIfCompleted = false;

    float RangeAddToPlayerPos = 0.8f;
    float PlayerSpeed2 = 0.88f;
    float PlayerSpeedAccelerate = 1.68f;
    // A whole number and not a bool, so the debug panel gives it an input row instead of a switch.
    // The same goes for the version fields below.
    int NewMove = 1;
    float Gameplay_MinDuration = 0.1f;
    int VersionCamera = 0;
    int VersionRangeMove = 0;
    int VersionTutorial = 0;
    int VersionEffectIngame = 0;
    bool UseNewVibration = false;
    bool UseNewAnimPlayer = false;
    int VersionListSongSlowed = 0;

    std::string URLGame;
    std::string URLMoreGame;
    std::string URLPolicy;
    std::string URLTermOfService;
    std::string URLStorages;
    // As the record is held as text, the debug panel shows it as raw JSON in a single input row.
    std::string LocalizeSupport; // JSON of a LocalizeSupport record

    bool IsFirstUserShowInterstitial = true;
    // Written as a whole number but held as a float, so a value such as 12.5 keeps its fraction.
    float InterstitialFirstTimeShow = 30; // seconds
    int InterstitialMaxTimePlay = 3;
    float InterstitialTimeShow = 30; // seconds
    bool InterstitialLoadBackup = false;
    float RewardedTimeShow = 15;       // seconds
    float RewardedAdsTimeWaitLoad = 5; // seconds
    bool RewardedAdsKeepLoading = false;
    bool RewardedCanSkip = false;
    int BannerPosition = 0;
    bool UseBannerAdmob = false;
    bool AppOpenEnable = false;
    bool AppOpenEnableGameOpen = false;
    bool AppOpenEnableFirstTime = false;

    float MusicTimeLatency = 0; // seconds
    float MusicTimeLatencyBluetooth = 0.2f;
    int RateMinStar = 3;
    int RateMaxCountShow = 1;
    int SongIndex = 0;
    bool SongUseRegion = true;
    bool SongUseCountry = true;
    int CustomDuration = 30;
    int CustomAmplitude = 60;
    int GameResultSongDisplay = 10;
    int FirstTimeCoin = 100;
    float TimeSongDisplayImpression = 3;

    // The address of another game. While it is not empty, the update check forces its popup
    // whatever the versions say, and the popup's button opens this address.
    std::string WUpdateNewGame;
    // A build below this version gets the popup without a way to put it off. Versions are numbers
    // parted by dots, such as 1.10.
    std::string WUpdateMinVersion;
    // A build below this version but not below the minimum is asked and may decline. A target
    // under the minimum has no effect, since the minimum then decides first.
    std::string WUpdateTargetVersion;
};
// Each new field has to be added here as well as above. One that is missing still compiles and
// keeps its default, but code that goes by the description does not see it, so it gets no row in
// the debug panel. The order here is the order in which the fields are listed, and an editor finds
// its field by that position.
BOOST_DESCRIBE_STRUCT(RemoteConfigDataModel, (),
                      (FirstSongID, MenuHome_SongDailyFree, Song_NewListenUI, Result_UnlockSongIfCompleted,
                       RangeAddToPlayerPos, PlayerSpeed2, PlayerSpeedAccelerate, NewMove, Gameplay_MinDuration,
                       VersionCamera, VersionRangeMove, VersionTutorial, VersionEffectIngame, UseNewVibration,
                       UseNewAnimPlayer, VersionListSongSlowed, URLGame, URLMoreGame, URLPolicy, URLTermOfService,
                       URLStorages, LocalizeSupport, IsFirstUserShowInterstitial, InterstitialFirstTimeShow,
                       InterstitialMaxTimePlay, InterstitialTimeShow, InterstitialLoadBackup, RewardedTimeShow,
                       RewardedAdsTimeWaitLoad, RewardedAdsKeepLoading, RewardedCanSkip, BannerPosition, UseBannerAdmob,
                       AppOpenEnable, AppOpenEnableGameOpen, AppOpenEnableFirstTime, MusicTimeLatency,
                       MusicTimeLatencyBluetooth, RateMinStar, RateMaxCountShow, SongIndex, SongUseRegion,
                       SongUseCountry, CustomDuration, CustomAmplitude, GameResultSongDisplay, FirstTimeCoin,
                       TimeSongDisplayImpression, WUpdateNewGame, WUpdateMinVersion, WUpdateTargetVersion))
} // namespace Zendrik
