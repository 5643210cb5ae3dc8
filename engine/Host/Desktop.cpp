/*
 * Opens a window through SDL, provides the desktop's services and then runs the frame loop. Each
 * round of the loop sleeps until the next frame is due, measures the window, hands the waiting
 * events to DesktopInput, runs the Application and draws. Display ties these together: its layout
 * tells the input where the screen lies and the drawing where to put the picture.
 * ProvideDesktopHost has to succeed before RunDesktop, which uses the Display made there.
 */
#include "engine/Host/Desktop.h"

#include "engine/Audio/Audio.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/Device.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Screen.h"
#include "engine/Host/DesktopInput.h"
#include "engine/Host/Platform.h"
#include "engine/Host/Window.h"
#include "engine/Scene/Application.h"

#include <SDL.h>

#include <random>
#include <thread>
#include <utility>

namespace Engine
{
namespace
{
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// A tablet's shape. A window that is wider still gets bars at its sides.
constexpr float WIDEST_SCREEN = 3.0f / 4;
constexpr int BACKGROUND_FRAME_RATE = 10;

// For memory that SDL hands over to the caller. The deleter is not called for a null pointer, so a
// failed call can be stored and then tested.
template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

class DesktopDevice final : public Device
{
public:
    DesktopDevice()
    {
        const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
        if (!locale || !locale->language)
            return;
        SystemLanguage = locale->language;
        // Chinese is told apart by script: zh with TW gives zh-Hant, while zh with CN or with no
        // country gives zh-Hans. Other languages stay without a country.
        if (const std::string_view country = locale->country ? locale->country : ""; SystemLanguage == "zh")
            SystemLanguage += country == "TW" || country == "HK" || country == "MO" ? "-Hant" : "-Hans";
    }

    void OpenUrl(const std::string& url) override
    {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    }
};

// Keeps the Screen up to date with the window, and the window with the game's wishes.
class Display
{
public:
    // Called once at launch and then in every round, before the events are read, so that they are
    // placed by the window's current size.
    const WindowLayout& Measure()
    {
        glm::ivec2 window, pixels;
        SDL_GetWindowSize(m_window, &window.x, &window.y);
        SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
        m_screen.Height = std::max(pixels.y, 1);
        // A drawable of 1920 by 1080 gives a screen 810 wide with bars of 555 at each side. The
        // lower bound of 1 keeps a window without an area from giving a size of zero.
        m_screen.Width = std::max(std::min(pixels.x, RoundToInt(pixels.y * WIDEST_SCREEN)), 1);
        if (SDL_DisplayMode mode;
            SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0 && mode.refresh_rate > 0)
            m_screen.RefreshRate = mode.refresh_rate;
        return m_layout = {window, pixels, {(pixels.x - m_screen.Width) / 2, 0}};
    }

    void Show()
    {
        // The optional starts out empty and so differs from either setting, which makes the first
        // call set the interval. Later calls do so only after a change.
        if (m_screen.VerticalSync != std::exchange(m_isSynchronised, m_screen.VerticalSync))
            SDL_GL_SetSwapInterval(m_screen.VerticalSync);
        m_screen.KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

        Use<Window>().DrawFrame();
        Use<Graphics>().Present(m_layout.Corner);
        SDL_GL_SwapWindow(m_window);
    }

    // The least time between two frames.
    Duration FrameInterval() const
    {
        // The loop still turns while paused, as it has to receive the event that ends the pause.
        if (App().IsPaused())
            return Duration(1.0 / BACKGROUND_FRAME_RATE);

        // Where swapping waits for the display it sets the pace, and this only stands in for a driver that does not.
        if (m_screen.VerticalSync)
            return Duration(0.9 / m_screen.RefreshRate);
        return Duration(1.0 / (m_screen.TargetFrameRate > 0 ? m_screen.TargetFrameRate : m_screen.RefreshRate));
    }

private:
    SDL_Window* m_window = Use<Window>().Native();
    Screen& m_screen = Use<Screen>();
    WindowLayout m_layout;
    std::optional<bool> m_isSynchronised;
};
} // namespace

Result<> ProvideDesktopHost(HostOptions options)
{
    // Without this a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const Result<> opened = Window::OpenOnDesktop(APPLICATION_NAME, {options.Width, options.Height}); !opened)
        return opened;
    // Display takes the native window in its initialisers, so the window must be open by now.
    Provide<Display>().Measure();

    if (options.DataFolder.empty())
    {
        const SdlOwned<char> folder(SDL_GetPrefPath("", APPLICATION_NAME), SDL_free);
        if (!folder)
            return Failure{std::string("There is no folder for the save: ") + SDL_GetError()};
        options.DataFolder = folder.get();
    }

    Provide<Device, DesktopDevice>();
    Provide<WallClock, SystemWallClock>();
    Provide<Random>(std::random_device()());
    Provide<Audio>(AudioOutput::Speaker);
    return ProvidePlatform(options);
}

void RunDesktop()
{
    auto& display = Use<Display>();
    DesktopInput input;
    for (Clock::time_point lastFrame = Clock::now(); !App().WantsToQuit();)
    {
        std::this_thread::sleep_until(lastFrame + display.FrameInterval());
        const bool wasPaused = App().IsPaused();
        const WindowLayout& layout = display.Measure();
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.Handle(event, layout);

        // The wait that ended with the game's return was no game time.
        const Clock::time_point now = Clock::now();
        // Measured from the last round whether or not that one drew, with the sleep included.
        const Duration elapsed = now - std::exchange(lastFrame, now);
        if (wasPaused && !App().IsPaused())
            continue;

        App().RunFrame(elapsed.count());
        // Asked again here, because running the frame may have changed it.
        if (!App().IsPaused())
            display.Show();
    }
}
} // namespace Engine
