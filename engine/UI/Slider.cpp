/*
 * Turns the finger's place across the rectangle into Value, and fits the fill to Value in each
 * late update.
 */
#include "engine/UI/Slider.h"

#include "engine/UI/RectTransform.h"

namespace Engine
{
void Slider::LateUpdate()
{
    if (RectTransform* fill = FillRect.Get())
    {
        fill->AnchorMax.x = Clamp01(Value);
        fill->Object().SetActive(Value > 0);
    }
}

void Slider::OnDrag(Vec2 position)
{
    const UIFrame frame = UIFrame::Of(Object());
    // The frame's 0 is its centre: in a width of 200, x = 50 gives 0.25 + 0.5 = 0.75.
    const float value = Clamp01(frame.FromScreen(position).x / frame.Size.x + 0.5f);
    // A drag that leaves the value alone, as beyond an end, raises nothing.
    if (std::exchange(Value, value) != value)
        Changed(Value);
}
} // namespace Engine
