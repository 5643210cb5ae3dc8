/*
 * A release over the control flips its state, then tells listeners.
 */
#include "engine/UI/Toggle.h"

namespace Engine
{
void Toggle::OnRelease(bool isStillOver)
{
    if (!isStillOver)
        return;
    IsOn = !IsOn;
    Changed(IsOn);
}
} // namespace Engine
