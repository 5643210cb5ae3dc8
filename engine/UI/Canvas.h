// The root of a tree of rectangles: it covers the screen and is drawn over the world, children over parents. Under
// another canvas it keeps its place and scale in that tree, and has only its own order.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine
{
inline constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};

// From back to front.
namespace SortOrder
{
inline constexpr int SCENE = 0;
inline constexpr int POPUPS = 100;
inline constexpr int NOTIFICATION = 200;
inline constexpr int BANNER = 300;
inline constexpr int OVERLAY = 400;
inline constexpr int FULL_SCREEN_AD = 500;
inline constexpr int DEBUG_TOOLS = 600;
} // namespace SortOrder

// Beside a Canvas: scales it with the screen's width (0), its height (1) or a blend of the two.
class CanvasScaler final : public Component
{
public:
    Vec2 ReferenceResolution = REFERENCE_RESOLUTION;
    float MatchWidthOrHeight = 0;

    float ScaleFactor() const;
};

class Canvas final : public Component
{
public:
    explicit Canvas(int order = SortOrder::SCENE) : Order(order) {}

    int Order; // among equals, the one enabled last is in front

    // Pixels to a unit. Without a CanvasScaler it is the largest at which the reference resolution fits the screen.
    float ScaleFactor() const;
    Vec2 Size() const;

    // The canvas that it is nested in, if any.
    const Canvas* Outer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades, or makes deaf to touches, its object and everything below it.
class CanvasGroup final : public Component
{
public:
    float Alpha = 1;
    bool Interactable = true;  // false: controls do nothing, but still cover what is behind them
    bool BlocksTouches = true; // false: touches pass through
};

// What lies below its object is neither seen nor touched outside the object's rectangle.
class Clip final : public Component
{
};

// Keeps the anchors of its object's rectangle on the part of the screen that no notch covers.
class SafeAreaFitter final : public Component
{
protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
} // namespace Engine
