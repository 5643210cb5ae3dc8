// The anchored rectangle of an object under a Canvas; an object without one fills its parent.
// The object's Local.Position is its anchored position, and Local's scale and turn about z act about the rectangle's
// centre, so the ordinary tweens animate it. Ask ScreenPosition, not WorldPosition, where it is seen.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Place.h"
#include "engine/UI/Rect.h"

namespace Engine
{
class RectTransform final : public Component
{
public:
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};  // the point of the rectangle that the anchored position places
    Vec2 SizeDelta{0}; // its size, less the distance between its anchors

    bool Flows = false;       // a Layout on the parent may place it
    std::optional<Vec2> Slot; // where that Layout wants its centre, from the parent's

    void Set(const Place& place);

    Vec2 AnchoredPosition() const { return Object().Local.Position; }
    void SetAnchoredPosition(Vec2 position) { Object().Local.Position = {position, 0}; }

    // From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 SizeWithin(Vec2 parentSize) const { return (AnchorMax - AnchorMin) * parentSize + SizeDelta; }
    Vec2 CenterWithin(Vec2 parentSize) const;
};

// A new child with a rectangle.
GameObject& AddRect(GameObject& parent, std::string name, const Place& place = At::Fill());

// Gives an existing object, such as the root of a template, its rectangle.
RectTransform& SetPlace(GameObject& object, const Place& place);

// An object's own space, with the centre of its rectangle at 0, as it lies on the screen.
struct UIFrame
{
    Vec2 Size{0};
    Vec2 Origin{0}; // pixels
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};

    static UIFrame Of(const GameObject& object);
    UIFrame OfChild(const GameObject& child) const;

    Rect Bounds() const { return Rect::Around(Vec2(0), Size); }
    Rect ScreenBounds() const;
    Vec2 ToScreen(Vec2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }
    Vec2 FromScreen(Vec2 pixel) const;
    float PixelsPerUnit() const;
};

Vec2 SizeOf(const GameObject& object);

// Of the rectangle's centre, in pixels.
Vec2 ScreenPosition(const GameObject& object);
void SetScreenPosition(GameObject& object, Vec2 pixel);
} // namespace Engine
