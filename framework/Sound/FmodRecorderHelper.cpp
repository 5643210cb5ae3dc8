/*
 * Follows CaptureFrameRate from frame to frame: Update adds the processor when the rate is no
 * longer 0 and removes it when it is 0 again, with _isRunning telling which was done last. Audio
 * reads take samples from the front of the buffer, and only while running. A failed middleware
 * call is logged and does not stop the steps after it.
 */
#include "framework/Sound/FmodRecorderHelper.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"

#include <fmt/core.h>

namespace Recorder
{
using namespace Engine;
using Services::SoundMiddleware;

namespace
{
// The numbers by which the log tells the calls apart.
enum CallLine
{
    ADD_DSP = 80,
    FIND_GROUP = 160,
    REMOVE_DSP = 161,
    RELEASE_DSP = 162
};

void Check(const Result<>& result, int line)
{
    if (!result)
        Log::Error(fmt::format("Call to FMOD API failed with result: \"{}\" line: {}", result.Error(), line));
}
} // namespace

void FmodRecorderHelper::Awake()
{
    // The flag is shared by all instances, so the first to wake stays across scenes and a later
    // one destroys its own object.
    if (std::exchange(_isInitialized, true))
        Object().Destroy();
    else
        Object().KeepAcrossScenes();
}

void FmodRecorderHelper::Update()
{
    if (CaptureFrameRate != 0 && !_isRunning)
        AddDsp();
    else if (CaptureFrameRate == 0 && _isRunning)
        RemoveDsp();
}

void FmodRecorderHelper::AddDsp()
{
    auto& middleware = Use<SoundMiddleware>();
    // Without a master group _isRunning stays false, so the next Update tries again.
    if (!middleware.FindMasterGroup())
        return;
    _isRunning = true;
    Check(middleware.AddMasterDsp(0, _dsp), ADD_DSP);
}

void FmodRecorderHelper::RemoveDsp()
{
    _isRunning = false;
    if (!std::exchange(_isCreatedDsp, false))
        return;
    auto& middleware = Use<SoundMiddleware>();
    Check(middleware.FindMasterGroup(), FIND_GROUP);
    Check(middleware.RemoveMasterDsp(_dsp), REMOVE_DSP);
    Check(middleware.ReleaseDsp(_dsp), RELEASE_DSP);
}

void FmodRecorderHelper::OnAudioFilterRead(std::span<float> block)
{
    // All or nothing: 1000 waiting samples leave a block of 1024 untouched, while 3000 fill it and
    // leave 1976 for the next read.
    if (!_isRunning || _buffer.size() < block.size())
        return;
    const auto end = _buffer.begin() + std::ssize(block);
    std::copy(_buffer.begin(), end, block.begin());
    _buffer.erase(_buffer.begin(), end);
}
} // namespace Recorder
