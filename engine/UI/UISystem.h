// Knows the canvases that are shown, hands each step's touch to the control that it reaches, and draws. A service.
#pragma once

#include "engine/Core/Handle.h"
#include "engine/Core/Math.h"
#include "engine/Core/Services.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Canvas;
class Control;
class Overlay;

struct ReachableButton
{
    std::string Name; // of its handler
    Vec2 Position;    // pixels from the bottom left
    std::optional<int> ItemId;
};

class UISystem final : public System
{
public:
    // The frontmost control under the pixel.
    Control* ControlAt(Vec2 pixel) const;

    // The buttons that a touch would click now, front first, each with a pixel at which it would.
    std::vector<ReachableButton> ReachableButtons() const;

    // The control that was pressed last, until something else is.
    Control* Focus() const;
    void ClearFocus() { m_focus = nullptr; }

    void Draw(Overlay& overlay) const;

private:
    friend class Canvas;

    void BeginStep() override;
    void OnApplicationPause(bool paused) override;
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release(Vec2 position);
    void CancelPress();
    void TurnWheel(float notches, Vec2 position) const;
    void Paint(Overlay& overlay) const;
    std::vector<Canvas*> BackToFront() const;

    std::vector<Canvas*> m_canvases;
    Handle<Control> m_pressed;
    Handle<Control> m_focus;
    Vec2 m_pressPosition{0};
};
} // namespace Engine
