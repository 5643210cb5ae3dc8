// A rectangle that is clicked by pressing it and letting go over it.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Control.h"

#include <fmt/core.h> // has a Handler of its own, and so must come before the macro

#include <optional>
#include <string>

namespace Engine
{
// What a click does, and the name by which tools know the button.
struct ButtonHandler
{
    std::string Name;
    Action Run;
};

class Button final : public Control
{
public:
    explicit Button(ButtonHandler onClick = {}) : OnClick(std::move(onClick)) {}

    ButtonHandler OnClick;
    bool ClicksOnPress = false; // for a touch that goes on as a drag

    bool IsHeld() const { return m_isHeld; }

private:
    void OnPress(Vec2 position) override;
    void OnRelease(bool isStillOver) override;
    void OnDisable() override { m_isHeld = false; }
    void Click();

    bool m_isHeld = false;
};

// Tells tools which item of a list the buttons on and below its object stand for.
class ListItemId final : public Component
{
public:
    std::optional<int> Value;
};
} // namespace Engine

// Handler(popup, OnButtonContinue) calls that method of that component, for as long as the component lives.
#define Handler(owner, method)                                                                                         \
    (::Engine::ButtonHandler{#method, ::Engine::Guarded(owner, [target = &(owner)] { target->method(); })})
