// Adds up the voices that are playing into 16-bit stereo, for whoever asks: the speaker or a recorder.
// Private to the audio folder. Clips share it, so that it outlives their buffers.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace Engine
{
class Mixer
{
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int CHANNELS = 2;

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    // From any one thread. While held it gives silence and no voice moves on.
    void Mix(std::span<std::int16_t> interleaved);

    std::atomic<bool> IsHeld = false;

private:
    void* m_device;
    void* m_context;
};

// One channel of the mixer, which plays one buffer at a time.
class Voice
{
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    void Start(unsigned buffer, int sample, bool isLooping);
    void Stop(); // and lets go of the buffer
    void SetPitch(float pitch);

    bool IsPlaying() const;
    int Sample() const;

private:
    unsigned m_source = 0;
};
} // namespace Engine
