// A control that is on or off, and changes with every click.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Control.h"

namespace Engine
{
class Toggle final : public Control
{
public:
    bool IsOn = false;
    Signal<bool> Changed; // by the player

private:
    void OnRelease(bool isStillOver) override;
};
} // namespace Engine
