// A window with an OpenGL ES 3.0 context, on the desktop or on no screen at all. A service of the hosts.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Overlay.h"
#include "engine/Render/WorldPass.h"

struct SDL_Window;

namespace Engine
{
class Window
{
public:
    // Both provide the Window and the Graphics. A size of 0 asks for a portrait window that fits the desktop.
    static Result<> OpenOnDesktop(const char* title, glm::ivec2 size);
    static Result<> OpenOffscreen();

    Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}
    Window(const Window&) = delete;
    ~Window();

    SDL_Window* Native() const { return m_window; }

    // The world and, over it, the canvases.
    FrameCost DrawFrame();

private:
    static Result<> Open(const char* title, glm::ivec2 size, std::uint32_t flags);

    SDL_Window* m_window;
    void* m_context;
    WorldPass m_world;
    Overlay m_overlay;
};
} // namespace Engine
