// Turns a window's events into the game's: the mouse or a finger is the first touch, and minimising is the pause.
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine
{
// Where in the window the game's screen lies.
struct WindowLayout
{
    Vec2 WindowSize{1}; // in the desktop's units
    Vec2 PixelSize{1};
    glm::ivec2 Corner{0}; // of the screen, in pixels from the bottom left
};

class DesktopInput
{
public:
    void Handle(const SDL_Event& event, const WindowLayout& layout);

private:
    void HandleMouse(const SDL_Event& event, const WindowLayout& layout);
    void HandleFinger(const SDL_Event& event, const WindowLayout& layout);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    Vec2 m_mouse{0};
    bool m_isMouseDown = false;
    std::optional<std::int64_t> m_finger; // the one that came down first
};
} // namespace Engine
