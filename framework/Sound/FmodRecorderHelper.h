// An aid for video capture: while frames are being captured it hooks a processor into the middleware's mix, whose
// samples it then hands to the capture. This build creates no processor, so nothing fills the buffer.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/Component.h"
#include "services/Sound/SoundMiddleware.h"

#include <span>
#include <vector>

namespace Recorder
{
class FmodRecorderHelper final : public Engine::Component
{
public:
    static inline int& CaptureFrameRate = Engine::ClassWide(0); // set by whatever captures; 0 while nothing does

    bool IsRunning() const { return _isRunning; }

    // Fills the block if that many samples are waiting, and otherwise leaves it alone.
    void OnAudioFilterRead(std::span<float> block);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { RemoveDsp(); }

    void AddDsp();
    void RemoveDsp();

    static inline bool& _isInitialized = Engine::ClassWide(false);

    std::vector<float> _buffer;
    Services::DspHandle _dsp = Services::DspHandle::None;
    bool _isRunning = false;
    bool _isCreatedDsp = false;
};
} // namespace Recorder
