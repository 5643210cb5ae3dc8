// The framework's events on the bus. None carries a payload. The numbers are fixed; 9 to 13 are reserved.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik
{
enum class ZKEventID
{
    None = 0,
    DeeplinkOpen = 1,
    GameStart = 2,
    GameFail = 3,
    GameWin = 4,
    AdsStatusChange = 5,
    AdsSDKInitSuccess = 6,
    AdsStartWaitToShow = 7,
    AdsWaitCompleted = 8,
    DownloadSongFailed = 14,
    LoadSongDownloadStart = 15,
    LoadSongSuccess = 16,
    LoadSongFailed = 17,
    LoadSongMP3Success = 18,
    AchievementDisplayStatus = 19,
    CoinChanged = 20,
    ListSongRefresh = 21,
    GetLeaderboardSong = 22,
    FirebaseInitSuccess = 23,
    FirebaseLoadRemoteCompleted = 24,
    FirebaseSignInSuccess = 25,
    FirebaseSignOut = 26,
    FirebaseGetUserDatabaseSuccess = 27,
    FirebaseGetUserDatabaseFailed = 28,
    FirebaseSyncDataSuccess = 29,
    FacebookInitSuccess = 30,
    FacebookLoadAvatarSuccess = 31,
    FacebookLogInFailed = 32,
    FacebookLogInSuccess = 33,
    FacebookLogOut = 34,
};
} // namespace Zendrik
