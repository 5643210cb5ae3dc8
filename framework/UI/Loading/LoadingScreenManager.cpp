/*
 * Builds both overlays once, hidden, under the manager's own object, and from then on only
 * switches them on and off by type. A request goes through ScreenOf to the screen, which keeps the
 * close action and counts its own time, so it can also close without a call from here.
 */
#include "framework/UI/Loading/LoadingScreenManager.h"

#include "engine/UI/InputShield.h"
#include "framework/UI/Kit/Screens.h"
#include "framework/UI/Loading/UILoadingScreenBreakAds.h"
#include "framework/UI/Loading/UILoadingScreenDefault.h"

namespace Zendrik
{
namespace
{
// Build must put a Screen component on the root it is given, since the last line reads it back
// from there.
template <class Screen>
Screen& AddHiddenScreen(GameObject& parent)
{
    GameObject& root = ScreenCanvas(parent, std::string(TypeName<Screen>()), SortOrder::OVERLAY);
    root.SetActive(false);
    root.Add<InputShield>();
    Screen::Build(root);
    return root.Get<Screen>();
}
} // namespace

void LoadingScreenManager::InitSingleton()
{
    m_loadingScreen = AddHiddenScreen<UILoadingScreenDefault>(Object());
    m_breakAdsScreen = AddHiddenScreen<UILoadingScreenBreakAds>(Object());
}

void LoadingScreenManager::Show(LoadingScreenType type, Action onClose, float timeCountdownShow,
                                bool isDisplayCountdown)
{
    m_isLoading = true;
    // Custom yields null here: the loading flag is set, but the close action is neither kept nor
    // run.
    if (UILoadingScreenBase* screen = ScreenOf(type))
    {
        screen->Object().SetActive(true);
        screen->Show(std::move(onClose), timeCountdownShow, isDisplayCountdown);
    }
}

void LoadingScreenManager::Close()
{
    CloseLoadingScreen(LoadingScreenType::Default);
    CloseLoadingScreen(LoadingScreenType::BreakAds);
}

void LoadingScreenManager::CloseLoadingScreen(LoadingScreenType type)
{
    // The flag drops before the screen runs its close action, so an action that calls Show leaves
    // it set.
    m_isLoading = false;
    // A hidden screen is passed over, so closing a type twice is harmless.
    if (UILoadingScreenBase* screen = ScreenOf(type); screen && screen->Object().IsActiveSelf())
        screen->Close();
}

UILoadingScreenBase* LoadingScreenManager::ScreenOf(LoadingScreenType type) const
{
    if (type == LoadingScreenType::Default)
        return m_loadingScreen.Get();
    return type == LoadingScreenType::BreakAds ? m_breakAdsScreen.Get() : nullptr;
}
} // namespace Zendrik
