// A host without a window or a speaker, whose clock moves only when it is told to.
#pragma once

#include "engine/Core/DateTime.h"
#include "engine/Core/Device.h"
#include "engine/Core/Result.h"
#include "engine/Host/HostOptions.h"

namespace Engine
{
struct HeadlessOptions : HostOptions
{
    std::uint64_t Seed = 1;
    std::optional<DateTime> Now; // local time at launch; the real time unless given
    int SafeInsetTop = 0;        // pixels taken by a notch
    std::string RecordFile;      // a WAV file for all that is heard; may be empty
};

// Remembers the addresses that a real device would open.
class HeadlessDevice final : public Device
{
public:
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    std::vector<std::string> OpenedUrls;
};

Result<> ProvideHeadlessHost(const HeadlessOptions& options);

// Runs one frame without drawing it, and waits for the work that it gave to other threads, the preferences' writes
// among it. While a transfer is in flight the frame also takes its length in real time, since the other end has a
// clock of its own.
void RunHeadlessFrame(double seconds);

// Seconds since launch, those spent in the background included.
double HeadlessClock();

// The device's local time jumps, as when summer time ends or the player crosses time zones. UTC goes on as it was.
void ShiftLocalTime(std::chrono::seconds shift);
} // namespace Engine
