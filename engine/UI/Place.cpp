/*
 * Builds Place values by copying and altering. The functions in At choose anchors and an offset,
 * and the chained members then set sizes or stretch an axis, each returning a new Place. Nothing
 * is measured here: RectTransform::Set takes the result over, and sizes are worked out against the
 * parent later.
 */
#include "engine/UI/Place.h"

namespace Engine
{
Place Place::Width(float width) const
{
    Place place = *this;
    place.SizeX = width;
    return place;
}

Place Place::Height(float height) const
{
    Place place = *this;
    place.SizeY = height;
    return place;
}

Place Place::Wide(float margin) const
{
    // With the anchors at both edges, the size is added to the parent's width, so a margin of 40
    // in a parent 1000 wide gives 1000 - 80 = 920. The offset is kept.
    Place place = Width(-2 * margin);
    place.AnchorMin.x = 0;
    place.AnchorMax.x = 1;
    return place;
}

Place Place::Tall(float margin) const
{
    Place place = Height(-2 * margin);
    place.AnchorMin.y = 0;
    place.AnchorMax.y = 1;
    return place;
}

Place Place::OrSize(float width, float height) const
{
    // A size that was set stays, even if it is 0.
    return Size(SizeX.value_or(width), SizeY.value_or(height));
}

namespace At
{
namespace
{
Place Pinned(Vec2 anchor, Vec2 offset)
{
    // Both anchors are one point, which RectTransform::Set also makes the pivot, so a corner is
    // placed against the same corner of the parent. Flows is false, unlike in a plain Place.
    return {anchor, anchor, offset, std::nullopt, std::nullopt, false};
}
} // namespace

// clang-format off
Place Center(float x, float y)      { return Pinned({0.5f, 0.5f}, {x, y}); }
Place Top(float x, float y)         { return Pinned({0.5f, 1}, {x, y}); }
Place Bottom(float x, float y)      { return Pinned({0.5f, 0}, {x, y}); }
Place Left(float x, float y)        { return Pinned({0, 0.5f}, {x, y}); }
Place Right(float x, float y)       { return Pinned({1, 0.5f}, {x, y}); }
Place TopLeft(float x, float y)     { return Pinned({0, 1}, {x, y}); }
Place TopRight(float x, float y)    { return Pinned({1, 1}, {x, y}); }
Place BottomLeft(float x, float y)  { return Pinned({0, 0}, {x, y}); }
Place BottomRight(float x, float y) { return Pinned({1, 0}, {x, y}); }
// clang-format on

Place Fill(float margin)
{
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float top, float right, float bottom)
{
    // Uneven margins become a shift and an even margin. Left 10 and right 30 in a width of 200
    // give a centre 10 to the left and a width of 160, so from 10 to 170.
    return Center((left - right) / 2, (bottom - top) / 2).Wide((left + right) / 2).Tall((top + bottom) / 2);
}

Place Size(float width, float height)
{
    return Place().Size(width, height);
}

Place Size(float side)
{
    return Size(side, side);
}

Place Wide(float margin)
{
    return Place().Wide(margin);
}
} // namespace At
} // namespace Engine
