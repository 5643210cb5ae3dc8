// The real game on the headless host, played from outside. Coordinates are pixels from the top left.
#pragma once

#include "engine/Host/Headless.h"
#include "engine/Scene/Application.h"
#include "engine/UI/UISystem.h"
#include "tools/Driver/NoteLog.h"
#include "tools/Driver/Steering.h"

namespace Drive
{
using namespace Engine;

// A touch of the steering finger, in pixels, and the frame that is handed it, counted from the launch.
struct SteeredTouch
{
    TouchPhase Phase;
    Vec2 Pixel;
    std::int64_t Frame;
};

struct Options : HeadlessOptions
{
    int Fps = 60;
    Action BeforeLaunch;                              // the moment for a test to provide a service of its own
    std::function<void(const SteeredTouch&)> Steered; // hears every touch of the steering finger
};

class Driver
{
public:
    // No frame has run yet when this returns. Destroying the driver ends the game as closing the window does.
    static Result<std::unique_ptr<Driver>> Launch(const Options& options);

    void Step(double seconds);
    void StepFrame() { Hitch(1.0 / m_fps); }
    void Hitch(double seconds); // one frame, that long; the steering finger acts before it, as a host reads touches

    // These three are seen by the next frame.
    void TouchDown(Vec2 pixel);
    void TouchMove(Vec2 pixel);
    void TouchUp(Vec2 pixel);

    // These two run the frames in which the game sees them.
    void Tap(Vec2 pixel);
    void Back();

    void Background() { m_application.SetPaused(true); }
    void Foreground() { m_application.SetPaused(false); }
    void ShiftLocalTime(std::chrono::seconds shift) { Engine::ShiftLocalTime(shift); }

    void Steer(bool isOn);
    std::vector<TakenNote> Notes() { return m_notes->Drain(); } // since the last call

    Result<> Play(int songID);
    Result<> Screenshot(const std::string& file);

    double Clock() const { return HeadlessClock(); }
    std::string Scene() const;
    std::vector<std::string> PopUps() const;      // top first
    std::vector<ReachableButton> Buttons() const; // positions from the top left
    std::string Ad() const;                       // the kind that covers the screen; empty when none does

private:
    explicit Driver(const Options& options) : m_fps(options.Fps), m_steered(options.Steered) {}

    Application m_application;
    int m_fps;
    std::int64_t m_frame = 0; // the next to run
    std::function<void(const SteeredTouch&)> m_steered;
    std::optional<NoteLog> m_notes;
    std::optional<Steering> m_steering;
};
} // namespace Drive
