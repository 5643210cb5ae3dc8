// Starts analytics once in a launch, then fetches the remote configuration and copies it into the game's record.
#pragma once

#include "framework/Analytics/TextPairs.h"
#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class FirebaseManager final : public SingletonMono<FirebaseManager>
{
public:
    // Events are sent, rather than queued, from now on.
    static inline bool& IsInitSuccess = ClassWide(false);

    // The remote values are in force, or the device was offline and none will come.
    bool IsLoadRemoteCompleted = false;

    // Only the first call does anything.
    void Initialize();
    bool IsNetworkAvaiable() const;

    void InitializeRemoteConfig();
    void HandleRemoteConfigData();

    // Waits up to ten seconds for the service, and then drops the properties.
    void AwaitSetUserProperty(TextPairs parametersString);
    void SetUserProperty(const Services::TextValues& properties);

    // Screens are not reported.
    void SetCurrentScreen(std::string_view /*screenName*/) {}

private:
    void Start() override { Initialize(); }
    void OnServicesReady();
    Task SetUserPropertyWhenReady(Services::TextValues properties);

    bool m_isInit = false;
};
} // namespace Zendrik
