/*
 * Renders OpenAL sources into memory through a loopback device, so sound advances only when Mix is
 * called. The mixer makes its context current on construction, and a voice's OpenAL calls act on
 * the current context, so a mixer has to exist before a voice is made. Voice wraps one source:
 * Start binds a buffer and plays it, and the next Mix carries it into the output.
 */
#include "engine/Audio/Mixer.h"

#include "engine/Core/Assert.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{
namespace
{
// Leaves room for effects on top of a song. A limiter would do that too, but it delays the mix.
constexpr float MASTER_GAIN = 0.85f;
constexpr ALint CUBIC_RESAMPLER = 2;

// A voice that starts inside its clip is faded in over one block. A short first block keeps the attack of that note.
constexpr std::size_t FADE_IN = 32;
} // namespace

Mixer::Mixer() : m_device(alcLoopbackOpenDeviceSOFT(nullptr))
{
    // clang-format off
    constexpr ALCint FORMAT[] = {
        ALC_FREQUENCY, SAMPLE_RATE,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    ENGINE_ASSERT(m_device);
    // The context renders at the fixed rate and layout that Mix relies on: stereo floats, with
    // HRTF and the output limiter off.
    auto* context = alcCreateContext(static_cast<ALCdevice*>(m_device), FORMAT);
    ENGINE_ASSERT(context);
    m_context = context;
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, MASTER_GAIN);
}

Mixer::~Mixer()
{
    // A context must not be current when it is destroyed, and the device can be closed only once
    // its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

void Mixer::Mix(std::span<std::int16_t> interleaved)
{
    if (IsHeld)
        return void(std::ranges::fill(interleaved, 0));

    std::array<float, 1024 * CHANNELS> block;
    // The limit counts values, not frames. A request for 512 frames is 1024 values: 64 in the
    // first pass, which is 32 frames, then the remaining 960.
    for (std::size_t limit = FADE_IN * CHANNELS; !interleaved.empty(); limit = block.size())
    {
        const std::size_t count = std::min(limit, interleaved.size());
        alcRenderSamplesSOFT(static_cast<ALCdevice*>(m_device), block.data(), static_cast<ALCsizei>(count / CHANNELS));
        // With no limiter, loud voices can add up to more than 1. The clamp turns 1.3 into 32767
        // where the narrowing would otherwise wrap.
        for (std::size_t i = 0; i < count; ++i)
            interleaved[i] = static_cast<std::int16_t>(std::lrint(std::clamp(block[i], -1.0f, 1.0f) * 32767));
        interleaved = interleaved.subspan(count);
    }
}

Voice::Voice()
{
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(m_source, AL_SOURCE_RESAMPLER_SOFT, CUBIC_RESAMPLER);
}

Voice::~Voice()
{
    alDeleteSources(1, &m_source);
}

void Voice::Start(unsigned buffer, int sample, bool isLooping)
{
    // OpenAL refuses a new buffer on a source that is playing, so the stop comes first. The offset
    // is set before the play and takes effect with it.
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(m_source, AL_LOOPING, isLooping);
    alSourcei(m_source, AL_SAMPLE_OFFSET, sample);
    alSourcePlay(m_source);
}

void Voice::Stop()
{
    alSourceStop(m_source);
    // OpenAL will not delete a buffer while a source still holds it.
    alSourcei(m_source, AL_BUFFER, AL_NONE);
}

void Voice::SetPitch(float pitch)
{
    alSourcef(m_source, AL_PITCH, pitch);
}

bool Voice::IsPlaying() const
{
    // Stays at stopped if the query fails and writes nothing.
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int Voice::Sample() const
{
    ALint sample = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &sample);
    return sample;
}
} // namespace Engine
