/*
 * Provides services that need no window or speaker, and runs frames whose length the caller
 * chooses. The wall clock adds up those lengths as a System, so dates follow the frames and not
 * the real time. ProvideHeadlessHost must come first, since the other functions use its clock.
 */
#include "engine/Host/Headless.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/WavRecorder.h"
#include "engine/Core/Random.h"
#include "engine/Core/Screen.h"
#include "engine/Host/Platform.h"
#include "engine/Net/Http.h"
#include "engine/Scene/Application.h"
#include "engine/Storage/Preferences.h"
#include "engine/Tasks/Workers.h"

#include <thread>

namespace Engine
{
namespace
{
// The device's time zone is UTC at launch, and moves only when it is told to.
class SteppedWallClock final : public WallClock, public System
{
public:
    explicit SteppedWallClock(DateTime launch) : m_launch(launch) {}

    DateTime Now() const override { return m_launch + m_localShift + Passed(); }
    UtcTime UtcNow() const override { return UtcTime(m_launch.time_since_epoch()) + Passed(); }
    void BeginFrame(double seconds) override { m_elapsed += seconds; }
    double Elapsed() const { return m_elapsed; }
    void ShiftLocalTime(std::chrono::seconds shift) { m_localShift += shift; }

private:
    // Sums of fractions can fall just short: ten frames of 0.1 add up to 0.9999999999999999, which
    // would be cut to 0 seconds without the small addition.
    std::chrono::seconds Passed() const { return std::chrono::seconds(static_cast<std::int64_t>(m_elapsed + 1e-6)); }

    DateTime m_launch;
    std::chrono::seconds m_localShift{0};
    double m_elapsed = 0;
};

SteppedWallClock& Clock()
{
    // Holds only for the clock that ProvideHeadlessHost provides.
    return static_cast<SteppedWallClock&>(Use<WallClock>());
}
} // namespace

Result<> ProvideHeadlessHost(const HeadlessOptions& options)
{
    Provide<Device, HeadlessDevice>();
    Provide<WallClock, SteppedWallClock>(options.Now.value_or(SystemWallClock().Now()));
    Provide<Random>(options.Seed);

    auto& audio = Provide<Audio>(AudioOutput::Loopback);
    // The recorder is made only when a file is named, and is attached to the audio just provided.
    if (!options.RecordFile.empty() && !Provide<WavRecorder>(audio, options.RecordFile).IsWriting())
        return Failure{options.RecordFile + " cannot be written"};

    auto& screen = Use<Screen>();
    screen.SafeInsetTop = options.SafeInsetTop;
    // Width decides for both sides; at 0 the Screen keeps its own size.
    if (options.Width > 0)
    {
        screen.Width = options.Width;
        screen.Height = options.Height;
    }
    return ProvidePlatform(options);
}

void RunHeadlessFrame(double seconds)
{
    if (Use<Http>().IsTransferInFlight())
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    App().RunFrame(seconds);
    // Waits after the frame, so that work started in it is finished when the caller looks at the
    // outcome.
    Use<Workers>().WaitUntilIdle();
    // TryUse, because a run without Preferences has nothing to wait for.
    if (auto* preferences = TryUse<Preferences>())
        preferences->WaitUntilWritten();
}

double HeadlessClock()
{
    return Clock().Elapsed();
}

void ShiftLocalTime(std::chrono::seconds shift)
{
    Clock().ShiftLocalTime(shift);
}
} // namespace Engine
