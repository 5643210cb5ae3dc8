/*
 * Copies decoded 16-bit samples into an OpenAL buffer that lives as long as the clip.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/Vorbis.h"

#include <AL/al.h>

namespace Engine
{
// The count is per channel: 88200 interleaved stereo values make 44100 samples. OpenAL copies the
// data, so the samples may be freed afterwards.
AudioClip::AudioClip(std::shared_ptr<Mixer> mixer, const Samples& samples)
    : m_mixer(std::move(mixer)), m_sampleRate(samples.SampleRate),
      m_sampleCount(static_cast<int>(samples.Interleaved.size()) / samples.Channels)
{
    alGenBuffers(1, &m_buffer);
    alBufferData(m_buffer, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Interleaved.data(),
                 static_cast<ALsizei>(samples.Interleaved.size() * sizeof(std::int16_t)), m_sampleRate);
}

AudioClip::~AudioClip()
{
    alDeleteBuffers(1, &m_buffer);
}
} // namespace Engine
