// Owns the two overlays that cover the game while it waits for an ad. It builds them itself.
#pragma once

#include "engine/Core/Callback.h"
#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class UILoadingScreenBase;

enum class LoadingScreenType
{
    Default,
    BreakAds,
    Custom // has no screen
};

class LoadingScreenManager final : public SingletonMono<LoadingScreenManager>
{
public:
    static constexpr auto LOG_TAG = "[LoadingScreenManager]";

    void Init() {}

    void Show(LoadingScreenType type, Action onClose = {}, float timeCountdownShow = 0,
              bool isDisplayCountdown = false);
    void Close();
    void CloseLoadingScreen(LoadingScreenType type);

    // Follows the requests: it stays set when a screen has run out of time by itself.
    bool IsLoading() const { return m_isLoading; }

private:
    void InitSingleton() override;
    UILoadingScreenBase* ScreenOf(LoadingScreenType type) const;

    Handle<UILoadingScreenBase> m_loadingScreen;
    Handle<UILoadingScreenBase> m_breakAdsScreen;
    bool m_isLoading = false;
};
} // namespace Zendrik
