// Brings the managers up, gives the outside services a few seconds to answer, and opens the first scene.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/GameData/SongDataModel.h"

namespace Zendrik::Tunefurs
{
class GameInitializer final : public Component
{
public:
    Handle<GameObject> m_reporter; // the on-screen log

    static SongRef GetTutorialSong();
    static SongRef GetLastSongPlayed();

    static Task IEWaitConsentCheck();

protected:
    void Start() override;

private:
    // Seconds.
    static constexpr float TIME_WAITING = 6.8f; // for the remote configuration and the app-open ad together
    static constexpr float TIME_STEP_WAITING = 0.2f;
    static constexpr float TIME_WAITING_ADS_SDK = 5;

    Task IEWaitToStartGame();
    Task StartGame();
    static Task IEWaitAdsSDKInitialize();
    Task IEWaitRemoteConfig();
    Task IEShowAppOpenAds();
    static void OpenFirstScene();

    float m_timeWaiting = 0;
};
} // namespace Zendrik::Tunefurs
