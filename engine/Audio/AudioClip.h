// Decoded audio, ready to be played. Audio makes it, and whoever plays it shares it.
#pragma once

#include <memory>

namespace Engine
{
class Mixer;
struct Samples;

class AudioClip
{
public:
    // May be made on any thread.
    AudioClip(std::shared_ptr<Mixer> mixer, const Samples& samples);
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    int SampleRate() const { return m_sampleRate; }
    int SampleCount() const { return m_sampleCount; }
    double Length() const { return static_cast<double>(m_sampleCount) / m_sampleRate; } // seconds

private:
    friend class AudioSource;

    std::shared_ptr<Mixer> m_mixer;
    unsigned m_buffer = 0;
    int m_sampleRate;
    int m_sampleCount;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
} // namespace Engine
