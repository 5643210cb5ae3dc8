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

struct Options : HeadlessOptions
{
    int Fps = 60;
    Action BeforeLaunch; // the moment for a test to provide a service of its own
};

class Driver
{
public:
    // No frame has run yet when this returns. Destroying the driver ends the game as closing the window does.
    static Result<std::unique_ptr<Driver>> Launch(const Options& options);

    void Step(double seconds);
    void StepFrame() { Hitch(1.0 / m_fps); }
    void Hitch(double seconds) { RunHeadlessFrame(seconds); }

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
    explicit Driver(int fps) : m_fps(fps) {}

    Application m_application;
    int m_fps;
    std::optional<NoteLog> m_notes;
    std::optional<Steering> m_steering;
};
} // namespace Drive
