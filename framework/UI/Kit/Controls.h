// Bars, stars, switches, fields and scrolling areas in the kit's look.
#pragma once

#include "engine/UI/Carousel.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "framework/UI/Kit/Widgets.h"

#include <array>

namespace Zendrik
{
// Set its Value; 700 by 56. The track's Shape is on its own object, the fill's on its FillRect's.
Slider& ProgressBar(GameObject& parent, Color color, const Place& place = {});

// Three hollow stars, each with a golden one over it that is hidden until it is won.
struct StarRow
{
    Handle<GameObject> Root;
    std::array<Handle<GameObject>, 3> Won;

    void Show(int count) const;
};
StarRow Stars(GameObject& parent, float starSize, const Place& place = {});

// 180 by 96.
Toggle& Switch(GameObject& parent, bool isOn, const Place& place = {});

// 700 by 110; a higher one wraps its text.
InputField& TextField(GameObject& parent, std::string placeholder, const Place& place = {});

// Its Content() is a Column or a Row.
ScrollView& ScrollArea(GameObject& parent, Axis direction, float spacing, const Place& place);
RecyclingList& ListArea(GameObject& parent, const Place& place);
Carousel& CarouselArea(GameObject& parent, float pitch, const Place& place);
} // namespace Zendrik
