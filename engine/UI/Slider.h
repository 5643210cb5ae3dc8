// A value from 0 to 1, shown as the width of a rectangle. While interactable it follows the finger.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Control.h"

namespace Engine
{
class RectTransform;

class Slider final : public Control
{
public:
    float Value = 0;
    Handle<RectTransform> FillRect; // its right anchor follows the value; hidden at 0
    Signal<float> Changed;          // by the player

protected:
    void LateUpdate() override;

private:
    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
};
} // namespace Engine
