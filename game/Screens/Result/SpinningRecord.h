// A turning record with a song's cover for its label.
#pragma once

#include "framework/UI/Kit/Widgets.h"
#include "framework/UI/RotateDisk.h"

namespace Zendrik::Tunefurs::UI
{
// Returns the label.
inline Image& SpinningRecord(GameObject& parent, float diameter, const Place& place)
{
    GameObject& record = Picture(parent, "UI/Result/Record", place.Size(diameter)).Object();
    Image& cover = Picture(record, "", At::Center().Size(diameter * 0.68f));
    cover.CornerRadius = ShapeStyle::ROUND;
    cover.Object().Add<RotateDisk>();
    return cover;
}
} // namespace Zendrik::Tunefurs::UI
