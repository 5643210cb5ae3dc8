// Something that is drawn in its object's rectangle. A graphic alone never stops a touch: see TouchBlocker.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace Engine
{
class Painter;

class Graphic : public Component
{
public:
    Color Tint = WHITE; // its alpha fades the whole graphic

    virtual void Draw(Painter& painter, const Rect& bounds) = 0;
};
} // namespace Engine
