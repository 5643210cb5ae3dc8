// Small movements that keep a screen alive. All run in real time, and restart whenever their object is shown.
#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/Place.h"
#include "framework/Namespace.h"

#include <vector>

namespace Zendrik
{
// Each returns the object that it was given.
GameObject& PopIn(GameObject& object, float delay = 0);
GameObject& Pulse(GameObject& object, float amount = 0.05f);
GameObject& Bob(GameObject& object, float distance = 12);
GameObject& Wiggle(GameObject& object, float degrees = 10);
GameObject& Spin(GameObject& object, float degreesPerSecond);

// Slowly turning rays, to stand behind a prize.
Graphic& Sunburst(GameObject& parent, Color color, const Place& place);

// A burst of paper from the middle of its rectangle.
class ConfettiBurst final : public Graphic
{
public:
    int Count = 40;
    float Reach = 500; // units

    void Play();
    void Draw(Painter& painter, const Rect& bounds) override;

private:
    std::vector<double> m_startTimes;
};
ConfettiBurst& Confetti(GameObject& parent, const Place& place = At::Center());
} // namespace Zendrik
