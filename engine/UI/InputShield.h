// For a full-screen cover: besides blocking the controls behind it, it hides the touch and the back key from every
// component's Update. The controls on the cover itself still work.
#pragma once

#include "engine/Core/Input.h"
#include "engine/Core/Services.h"
#include "engine/UI/Control.h"

#include <limits>

namespace Engine
{
class InputShield final : public Control
{
private:
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }

    void Update() override
    {
        Use<Input>().ConsumeBack();
        Use<Input>().ConsumeTouch();
    }
};
} // namespace Engine
