// The frame clock, as seen from the step that is running. Scaled time is game time; real time ignores the scale.
#pragma once

#include <cstdint>

namespace Engine::Time
{
double Now();
float Delta();
double RealNow();
float RealDelta();
std::int64_t StepCount();

// Real seconds by which this step lies behind the present: more than 0 while a long frame is being caught up.
double Lag();

float Scale();
void SetScale(float scale);

// While held, game time stands still whatever its scale: for something that covers the game from outside.
void SetHeld(bool held);

// For the Application alone.
void BeginStep(double seconds, double lag);
} // namespace Engine::Time
