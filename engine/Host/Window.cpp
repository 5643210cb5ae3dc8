/*
 * Opens the SDL window the hosts draw in, visible on the desktop or hidden under the offscreen
 * driver, and draws its frames. Both public ways in start SDL video first and then share Open,
 * which creates the window and its context and provides Window and Graphics as its last step. A
 * failure before that goes through GiveUp, so a failed result leaves neither service behind.
 * DrawFrame also relies on Renderer, UISystem and Screen being provided by then.
 */
#include "engine/Host/Window.h"

#include "engine/Core/Screen.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/UISystem.h"

#include <SDL.h>

namespace Engine
{
namespace
{
constexpr float PORTRAIT = 9.0f / 16;
constexpr float PART_OF_DESKTOP = 0.9f;
constexpr int SMALLEST_HEIGHT = 320;

// Undoes whatever has been set up so far; pass the window once there is one. The error text is
// copied first, because the SDL calls that follow may replace or clear it.
Failure GiveUp(const std::string& what, SDL_Window* window = nullptr)
{
    Failure failure{what + ": " + SDL_GetError()};
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
    return failure;
}

// The tighter side decides. On 1920 by 1080 the height is min(1080, 3413) * 0.9 = 972, and the
// width 547.
glm::ivec2 SizeForDesktop()
{
    // These numbers stand when SDL cannot report the bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height =
        std::min(static_cast<float>(desktop.h), static_cast<float>(desktop.w) / PORTRAIT) * PART_OF_DESKTOP;
    return {RoundToInt(height * PORTRAIT), RoundToInt(height)};
}
} // namespace

Result<> Window::OpenOnDesktop(const char* title, glm::ivec2 size)
{
    const std::string noDisplay = "There is no display to open a window on";
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return GiveUp(noDisplay);

    // Without a display SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the hint is accepted, even one of these two.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    {
        // GiveUp reads its reason from SDL's error, so it has to be set here.
        SDL_SetError("neither X11 nor Wayland answers");
        return GiveUp(noDisplay);
    }

    const Result<> opened =
        Open(title, size.x > 0 ? size : SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A caller who asks for a window lower than 320 gets it: a minimum would force it to grow.
    // Window can only be used once Open has succeeded.
    if (opened && (size.x == 0 || size.y >= SMALLEST_HEIGHT))
        SDL_SetWindowMinimumSize(Use<Window>().Native(), RoundToInt(SMALLEST_HEIGHT * PORTRAIT), SMALLEST_HEIGHT);
    return opened;
}

Result<> Window::OpenOffscreen()
{
    // Both hints take effect during SDL_Init, so they must come before it. The override priority
    // also beats a driver named in the environment.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return GiveUp("Cannot draw without a display");
    return Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Result<> Window::Open(const char* title, glm::ivec2 size, std::uint32_t flags)
{
    // SDL reads these attributes when it creates the window and context, so setting them later
    // would change nothing here.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window)
        return GiveUp("Cannot open a window");
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return GiveUp("OpenGL ES 3.0 is not available", window);

    // The driver stays loaded for as long as the process lives: each time that it is unloaded it loses memory.
    SDL_GL_LoadLibrary(nullptr);

    // The Window now owns both handles. Graphics follows once the context exists, and SDL has made
    // that context current on this thread.
    Provide<Window>(window, context);
    Provide<Graphics>();
    return {};
}

Window::~Window()
{
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

FrameCost Window::DrawFrame()
{
    Use<Renderer>().Gather(m_world);
    // The overlay lives on between frames, so it is emptied before the canvases are drawn into it
    // anew.
    m_overlay.Clear();
    Use<UISystem>().Draw(m_overlay);
    return Use<Graphics>().Draw(m_world, m_overlay, Use<Screen>().Size());
}
} // namespace Engine
