// Shows its object's children as a row of panels, and always comes to rest with one of them in the middle.
#pragma once

#include "engine/UI/Scroller.h"

namespace Engine
{
class Carousel final : public Scroller
{
public:
    // `pitch` is the distance between the centres of two panels.
    explicit Carousel(float pitch) : Scroller(Axis::Horizontal), m_pitch(pitch) {}

    float SideScale = 1; // of the panels that are not in the middle

    int PanelCount() const;
    GameObject& Panel(int index) const;
    int CenteredPanel() const;
    void GoToPanel(int index);
    void JumpToPanel(int index);

    // The panel that has just become the nearest to the middle, and the one that was before.
    Signal<int, int> PanelCentered;

private:
    float MaxPosition() const override;
    void Arrange() override;
    void OnFling(float velocity) override;
    void OnWheel(float notches) override;
    int PanelNearest(float position) const;

    float m_pitch;
    int m_reportedPanel = 0;
};
} // namespace Engine
