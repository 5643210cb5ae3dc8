/*
 * Works out where rectangles lie on the screen. A UIFrame is found by climbing through the parents
 * to a canvas that has no outer one, or to the root, and then applying OfChild on the way back
 * down. Frames are not stored, so each question climbs again and sees the present anchors, slots
 * and tweens. Moving an object by pixels goes the other way, through FromScreen.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/UI/Canvas.h"

namespace Engine
{
namespace
{
UIFrame ScreenFrame(float pixelsPerUnit)
{
    const Vec2 pixels = Use<Screen>().Size();
    return {pixels / pixelsPerUnit, pixels * 0.5f, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
}

// The frame in which the object's own position is given.
UIFrame OuterFrame(const GameObject& object)
{
    // An outermost canvas starts from the screen whatever its parent is. A root without a canvas
    // has one unit to the pixel.
    const GameObject* parent = object.Parent();
    if (const Canvas* canvas = object.Find<Canvas>(); canvas && !canvas->Outer())
        return ScreenFrame(canvas->ScaleFactor());
    return parent ? UIFrame::Of(*parent) : ScreenFrame(1);
}
} // namespace

void RectTransform::Set(const Place& place)
{
    AnchorMin = place.AnchorMin;
    AnchorMax = place.AnchorMax;
    // Opposite anchors put the pivot in the middle, and equal ones put it on the anchor itself.
    Pivot = (AnchorMin + AnchorMax) * 0.5f;
    SizeDelta = {place.SizeX.value_or(0), place.SizeY.value_or(0)};
    Flows = place.Flows;
    // A slot from an earlier layout would otherwise override the new anchors in CenterWithin.
    Slot.reset();
    SetAnchoredPosition(place.Offset);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SizeDelta = max - min;
    // Solves OffsetMin for the position, so SizeDelta must already be the new one.
    SetAnchoredPosition(min + SizeDelta * Pivot);
}

Vec2 RectTransform::CenterWithin(Vec2 parentSize) const
{
    // The anchored position still counts on top of a slot, so a tween can shake a widget that a
    // Layout has placed.
    if (Slot)
        return *Slot + AnchoredPosition();
    const Vec2 anchor = AnchorMin + (AnchorMax - AnchorMin) * Pivot;
    // From the parent's centre to the anchor, on to the pivot, then to the rectangle's own centre.
    // At::TopRight(-30, -30).Size(130) in a parent 1000 wide gives 500 - 30 - 65 = 405, which puts
    // the right edge at 470, 30 inside 500.
    return (anchor - 0.5f) * parentSize + AnchoredPosition() + (0.5f - Pivot) * SizeWithin(parentSize);
}

GameObject& AddRect(GameObject& parent, std::string name, const Place& place)
{
    GameObject& child = parent.AddChild(std::move(name));
    SetPlace(child, place);
    return child;
}

RectTransform& SetPlace(GameObject& object, const Place& place)
{
    RectTransform* found = object.Find<RectTransform>();
    RectTransform& rect = found ? *found : object.Add<RectTransform>();
    rect.Set(place);
    return rect;
}

UIFrame UIFrame::Of(const GameObject& object)
{
    return OuterFrame(object).OfChild(object);
}

UIFrame UIFrame::OfChild(const GameObject& child) const
{
    const RectTransform* rect = child.Find<RectTransform>();
    const Transform& local = child.Local;
    const Quat& turn = local.Rotation;
    // Double-angle formulas for a quaternion that turns about z alone. For a quarter turn z and w
    // are both about 0.707, which gives cosine 0 and sine 1.
    const float cosine = 1 - 2 * turn.z * turn.z;
    const float sine = 2 * turn.w * turn.z;
    // Scale goes into the axes and not into Size, so sizes below stay in unscaled units.
    return {rect ? rect->SizeWithin(Size) : Size, ToScreen(rect ? rect->CenterWithin(Size) : Vec2(local.Position)),
            (AxisX * cosine + AxisY * sine) * local.Scale.x, (AxisY * cosine - AxisX * sine) * local.Scale.y};
}

Rect UIFrame::ScreenBounds() const
{
    const Vec2 across = AxisX * Size.x;
    const Vec2 up = AxisY * Size.y;
    // The upright box around a turned rectangle: on each screen axis the extents of both sides add
    // up.
    return Rect::Around(Origin, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Vec2 UIFrame::FromScreen(Vec2 pixel) const
{
    const Vec2 offset = pixel - Origin;
    const float area = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
    // A scale of 0 flattens the frame and leaves nothing to divide by; the centre stands in for
    // the answer.
    if (area == 0)
        return Vec2(0);
    return Vec2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / area;
}

float UIFrame::PixelsPerUnit() const
{
    return std::min(std::hypot(AxisX.x, AxisX.y), std::hypot(AxisY.x, AxisY.y));
}

Vec2 SizeOf(const GameObject& object)
{
    const RectTransform* rect = object.Find<RectTransform>();
    // With equal anchors the parent has no say in the size, which saves the climb.
    if (rect && rect->AnchorMin == rect->AnchorMax)
        return rect->SizeDelta;
    return UIFrame::Of(object).Size;
}

Vec2 ScreenPosition(const GameObject& object)
{
    return UIFrame::Of(object).Origin;
}

void SetScreenPosition(GameObject& object, Vec2 pixel)
{
    const UIFrame outer = OuterFrame(object);
    // Adds only the difference, in the outer frame's units, so anchors, pivot and slot need not be
    // undone and z is kept.
    object.Local.Position += Vec3(outer.FromScreen(pixel) - outer.FromScreen(outer.OfChild(object).Origin), 0);
}
} // namespace Engine
