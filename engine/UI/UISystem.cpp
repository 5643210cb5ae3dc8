/*
 * Each step first drops a press whose control can no longer take it, then passes the first touch
 * on as a press, drag or release, and the wheel after it. A press picks one control, which
 * m_pressed holds and which gets the drags wherever the finger goes, until it is released,
 * cancelled or handed to a scroller. Touches and painting share one order: canvases are walked
 * back to front to paint, and the same walk is reversed to find what lies under a finger. Drawing
 * leaves the press and the focus alone.
 */
#include "engine/UI/UISystem.h"

#include "engine/Core/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasWalk.h"
#include "engine/UI/GlyphAtlas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Painter.h"
#include "engine/UI/Scroller.h"

namespace Engine
{
namespace
{
// Units that a finger may stray before its press becomes a scroll.
constexpr float DRAG_THRESHOLD = 24;

struct Target
{
    Control* Owner;
    UIFrame Frame;
    Rect Visible;

    bool Covers(Vec2 pixel) const
    {
        // The margin is in the frame's own units, and so is the converted pixel. Visible is tested
        // without a margin, so the extra reach ends where the control is clipped.
        return Visible.Contains(pixel) && Frame.Bounds().Grown(Owner->TouchMargin).Contains(Frame.FromScreen(pixel));
    }
};

std::vector<Target> TargetsFrontFirst(const std::vector<Canvas*>& backToFront)
{
    std::vector<Target> targets;
    for (const Canvas* canvas : backToFront)
        Walk(*canvas, [&](const CanvasNode& node) {
            // Interactability is not asked here: a control that is active but not interactable
            // still covers what lies behind it.
            Control* control = node.Object->Find<Control>();
            if (control && control->IsActiveAndEnabled() && node.TakesTouches)
                targets.push_back({control, node.Frame, node.Visible});
        });
    std::ranges::reverse(targets);
    return targets;
}

Control* FirstAt(const std::vector<Target>& targets, Vec2 pixel)
{
    const auto found = std::ranges::find_if(targets, [&](const Target& target) { return target.Covers(pixel); });
    return found == targets.end() ? nullptr : found->Owner;
}

// A whole pixel: the middle of what is seen of the target, or else another spot that nothing covers.
std::optional<Vec2> PixelThatReaches(const Target& target, const std::vector<Target>& targets)
{
    const Rect seen = target.Frame.ScreenBounds().Overlap(target.Visible);
    // Rounding can move a spot by half a pixel, which might carry it out of a mere sliver.
    if (seen.Grown(-1).IsEmpty())
        return std::nullopt;
    // For a visible part of 100 by 40 pixels from (10, 20), the first spot is (60, 40) and the
    // second (35, 40).
    for (const float y : {0.5f, 0.25f, 0.75f})
        for (const float x : {0.5f, 0.25f, 0.75f})
        {
            const Vec2 spot = seen.Min + seen.Size() * Vec2(x, y);
            const Vec2 pixel(std::round(spot.x), std::round(spot.y));
            // Asks what a real touch would hit, so a nearer control's touch margin counts as cover
            // too.
            if (FirstAt(targets, pixel) == target.Owner)
                return pixel;
        }
    return std::nullopt;
}

// Searches from the control's own object upwards, so a scroller can find itself. One that is
// disabled or not wanted is passed over for the next one further out.
template <class Predicate>
Scroller* ScrollerAround(const Control& control, Predicate isWanted)
{
    for (const GameObject* object = &control.Object(); object; object = object->Parent())
        if (Scroller* scroller = object->Find<Scroller>();
            scroller && scroller->IsActiveAndEnabled() && scroller->IsInteractable() && isWanted(*scroller))
            return scroller;
    return nullptr;
}
} // namespace

Control* UISystem::ControlAt(Vec2 pixel) const
{
    return FirstAt(TargetsFrontFirst(BackToFront()), pixel);
}

std::vector<ReachableButton> UISystem::ReachableButtons() const
{
    const std::vector<Target> targets = TargetsFrontFirst(BackToFront());
    std::vector<ReachableButton> buttons;
    for (const Target& target : targets)
    {
        const auto* button = dynamic_cast<const Button*>(target.Owner);
        // Such buttons are not listed, but they stay among the targets and can still hide others.
        if (!button || !button->OnClick.Run || !button->IsInteractable())
            continue;
        const ListItemId* item = button->Object().FindInParents<ListItemId>();
        if (const std::optional<Vec2> pixel = PixelThatReaches(target, targets))
            buttons.push_back({button->OnClick.Name, *pixel, item ? item->Value : std::nullopt});
    }
    return buttons;
}

Control* UISystem::Focus() const
{
    return m_focus.Get();
}

void UISystem::Draw(Overlay& overlay) const
{
    Paint(overlay);
    // Whether the atlas has room shows only once the glyphs are painted. There is one second try;
    // if the atlas fills up again, that frame stays as it is.
    if (auto& atlas = Use<GlyphAtlas>(); atlas.IsFull())
    {
        // It begins again with just the glyphs that this frame needs.
        atlas.Clear();
        // Discards the first pass, whose glyphs were placed in the atlas before it was cleared.
        overlay.Clear();
        Paint(overlay);
    }
}

void UISystem::Paint(Overlay& overlay) const
{
    Painter painter(overlay, Use<GlyphAtlas>());
    for (const Canvas* canvas : BackToFront())
        Walk(*canvas, [&](const CanvasNode& node) {
            for (const auto& component : node.Object->Components())
            {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                // The node's alpha and the tint's multiply: 0.5 and 0.5 paint at 0.25. If either
                // is 0, nothing is painted.
                if (!graphic || !graphic->IsEnabled() || node.Alpha * graphic->Tint.a <= 0 || node.Visible.IsEmpty())
                    continue;
                painter.Begin(node.Frame, node.Visible, node.Alpha * graphic->Tint.a, canvas->ScaleFactor());
                graphic->Draw(painter, node.Frame.Bounds());
            }
        });
}

void UISystem::BeginStep()
{
    // Comes before the touch is read, so that a finger lifted in this same step cannot click a
    // control that has just been disabled.
    if (m_pressed && !(m_pressed->IsActiveAndEnabled() && m_pressed->IsInteractable()))
        CancelPress();

    const Input& input = Use<Input>();
    if (const std::optional<Touch>& touch = input.FirstTouch())
    {
        if (touch->Phase == TouchPhase::Began)
            Press(touch->Position);
        else if (touch->Phase == TouchPhase::Moved)
            Drag(touch->Position);
        else if (touch->Phase == TouchPhase::Ended)
            Release(touch->Position);
    }
    if (input.Wheel() != 0)
        TurnWheel(input.Wheel(), input.WheelPosition());
}

void UISystem::OnApplicationPause(bool)
{
    // Runs on pausing and on resuming alike, so no press lasts across the break.
    CancelPress();
}

void UISystem::Press(Vec2 position)
{
    // Ends a press that is still open, so that its control gets a release before another is
    // pressed.
    CancelPress();
    Control* control = ControlAt(position);
    if (control)
    {
        // A finger that catches a gliding list means to stop it, not to press the row that happens to pass.
        if (Scroller* gliding = ScrollerAround(*control, [](const Scroller& scroller) { return scroller.IsGliding(); }))
            control = gliding;
        else if (!control->IsInteractable())
            control = ScrollerAround(*control, [](const Scroller&) { return true; });
    }

    // Set before OnPress, so that a handler already sees the new focus. A press on nothing clears
    // the focus. A control that is not interactable has by now given way to the scroller around
    // it, if there is one, so a list can be dragged by a disabled row.
    m_focus = m_pressed = control;
    m_pressPosition = position;
    if (control)
        control->OnPress(position);
}

void UISystem::Drag(Vec2 position)
{
    if (!m_pressed)
        return;
    // Measured from where the press began, and in units, so the threshold scales with the canvas:
    // at 2 pixels per unit it is 48 pixels.
    const Vec2 moved = (position - m_pressPosition) / UIFrame::Of(m_pressed->Object()).PixelsPerUnit();
    // The larger movement decides, and a tie counts as vertical. A list that scrolls the other way
    // does not take the press.
    const int axis = IndexOf(std::abs(moved.x) > std::abs(moved.y) ? Axis::Horizontal : Axis::Vertical);
    const bool isScrolling = dynamic_cast<Scroller*>(m_pressed.Get());
    if (!isScrolling && std::abs(moved[axis]) > DRAG_THRESHOLD)
        if (Control* scroller = ScrollerAround(
                *m_pressed, [axis](const Scroller& candidate) { return IndexOf(candidate.Direction()) == axis; }))
        {
            // The old control must get its OnRelease(false) while m_pressed still names it; after
            // the assignment below, the scroller would get it instead.
            CancelPress();
            m_focus = m_pressed = scroller;
            // The scroller is pressed where the finger first came down, and the drag below then
            // brings it to the present position.
            scroller->OnPress(m_pressPosition);
        }
    m_pressed->OnDrag(position);
}

void UISystem::Release(Vec2 position)
{
    // The last movement counts first: a quick flick that passes the threshold only in its final
    // step scrolls, and does not click.
    Drag(position);
    // m_pressed is emptied before the handler runs, so a cancel from within it does not release
    // the control twice. The control under the finger is looked up afresh, and a release over
    // anything else passes false.
    if (Control* control = std::exchange(m_pressed, nullptr).Get())
        control->OnRelease(ControlAt(position) == control);
}

// Leaves the focus as it is, and does nothing when no control is pressed.
void UISystem::CancelPress()
{
    if (Control* control = std::exchange(m_pressed, nullptr).Get())
        control->OnRelease(false);
}

void UISystem::TurnWheel(float notches, Vec2 position) const
{
    // The wheel acts on what lies under the pointer, whatever is pressed or focused.
    if (const Control* control = ControlAt(position))
        if (Scroller* scroller = ScrollerAround(*control, [](const Scroller&) { return true; }))
            scroller->OnWheel(notches);
}

std::vector<Canvas*> UISystem::BackToFront() const
{
    // Sorts a copy. Being stable, it keeps canvases of equal order as they stand in m_canvases.
    std::vector<Canvas*> canvases = m_canvases;
    std::ranges::stable_sort(canvases, {}, &Canvas::Order);
    return canvases;
}
} // namespace Engine
