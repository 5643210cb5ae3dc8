/*
 * Maps scroll positions to panels: panel i is in the middle when the position is i times the
 * pitch. Flings and wheel notches are turned into a panel index and then a glide, and Arrange
 * places the children and reports a change of the centred one.
 */
#include "engine/UI/Carousel.h"

#include "engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
// A fling ends on the panel that it would have reached in this time.
constexpr float FLING_SECONDS = 0.18f;
} // namespace

int Carousel::PanelCount() const
{
    return static_cast<int>(Object().Children().size());
}

GameObject& Carousel::Panel(int index) const
{
    ENGINE_ASSERT(index >= 0 && index < PanelCount());
    return *Object().Children()[static_cast<std::size_t>(index)];
}

int Carousel::CenteredPanel() const
{
    return PanelNearest(Position());
}

void Carousel::GoToPanel(int index)
{
    GlideTo(static_cast<float>(index) * m_pitch);
}

void Carousel::JumpToPanel(int index)
{
    JumpTo(static_cast<float>(index) * m_pitch);
}

float Carousel::MaxPosition() const
{
    // Without panels this is 0, not a negative bound, which the clamp in PanelNearest relies on.
    return static_cast<float>(std::max(PanelCount() - 1, 0)) * m_pitch;
}

void Carousel::Arrange()
{
    for (int index = 0; index < PanelCount(); ++index)
    {
        Transform& panel = Panel(index).Local;
        panel.Position.x = static_cast<float>(index) * m_pitch - Position();
        // With SideScale 0.8, a panel half a pitch from the middle is scaled to 0.9; from one full
        // pitch on it stays at 0.8.
        panel.Scale = Vec3(Lerp(1.0f, SideScale, Clamp01(std::abs(panel.Position.x) / m_pitch)));
    }
    // The exchange is done before the signal goes out, so a handler that leads back here does not
    // report the same change again.
    if (const int centered = CenteredPanel(); centered != m_reportedPanel)
        PanelCentered(centered, std::exchange(m_reportedPanel, centered));
}

void Carousel::OnFling(float velocity)
{
    GoToPanel(PanelNearest(Position() + velocity * FLING_SECONDS));
}

void Carousel::OnWheel(float notches)
{
    // Counts from where the glide is heading, not from the current position, so that quick notches
    // add up.
    GoToPanel(PanelNearest(Destination()) + (notches > 0 ? -1 : 1));
}

int Carousel::PanelNearest(float position) const
{
    return RoundToInt(std::clamp(position, 0.0f, MaxPosition()) / m_pitch);
}
} // namespace Engine
