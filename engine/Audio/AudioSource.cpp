#include "engine/Audio/AudioSource.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr double DRIFT_SMOOTHING = 0.1; // a speaker takes its samples in bursts
constexpr float DRIFT_NUDGE = 0.002f;   // 3 cents, which nobody hears
constexpr double DRIFT_JUMP = 0.12;     // real seconds; more than this is a stall, and is skipped
} // namespace

AudioSource::AudioSource() : m_audio(Use<Audio>()), m_voice(std::make_unique<Voice>())
{
    m_audio.m_sources.push_back(this);
}

AudioSource::~AudioSource()
{
    std::erase(m_audio.m_sources, this);
}

void AudioSource::SetClip(AudioClipRef clip, bool isLooping)
{
    Stop();
    m_clip = std::move(clip);
    m_isLooping = isLooping;
}

void AudioSource::PlayFrom(std::int64_t sample)
{
    if (m_clip)
        StartAt(static_cast<double>(std::max<std::int64_t>(sample, 0)) / m_clip->SampleRate() + CatchUp());
}

void AudioSource::PlayWhole()
{
    if (m_clip)
        StartAt(0);
}

void AudioSource::Pause()
{
    m_position = Time();
    m_isPlaying = false;
    m_voice->Stop();
}

void AudioSource::Resume()
{
    if (m_clip && !m_isPlaying)
        StartAt(m_position + CatchUp());
}

void AudioSource::Stop()
{
    Pause();
    m_position = 0;
}

void AudioSource::SetPitch(float pitch)
{
    pitch = pitch > 0 ? std::min(pitch, MAX_PITCH) : 0;
    if (pitch == m_pitch)
        return;
    const double position = Time();
    m_pitch = pitch;
    m_voice->SetPitch(pitch);
    if (m_isPlaying && m_audio.Lag() > 0)
        StartAt(position + CatchUp());
}

double AudioSource::Time() const
{
    return m_isPlaying ? std::max(m_position - CatchUp(), 0.0) : m_position;
}

double AudioSource::CatchUp() const
{
    return m_audio.Lag() * m_pitch;
}

void AudioSource::StartAt(double position)
{
    m_position = position;
    m_drift = 0;
    m_isPlaying = true;
    Advance(0);
    if (!m_isPlaying)
        return m_voice->Stop();
    const auto sample = static_cast<int>(std::lround(m_position * m_clip->SampleRate()));
    m_voice->SetPitch(m_pitch);
    m_voice->Start(m_clip->m_buffer, std::min(sample, m_clip->SampleCount() - 1), m_isLooping);
}

// At the end of the clip the voice is left to finish by itself: it may be a moment behind.
void AudioSource::Advance(double seconds)
{
    if (!m_isPlaying)
        return;
    m_position += seconds * m_pitch;
    if (m_isLooping)
        m_position = std::fmod(m_position, m_clip->Length());
    else
        m_position = std::min(m_position, m_clip->Length());
    m_isPlaying = m_position < m_clip->Length();
}

// The mixer's rate is not quite the frame clock's: it rounds a pitch to 12 bits, and a sound card has its own crystal.
void AudioSource::Steer(double tolerance)
{
    if (!m_isPlaying || m_isLooping || !m_voice->IsPlaying() || m_pitch == 0)
        return;
    const double behind = (m_position - static_cast<double>(m_voice->Sample()) / m_clip->SampleRate()) / m_pitch;
    if (std::abs(behind) > DRIFT_JUMP)
        return StartAt(m_position);
    m_drift += (behind - m_drift) * DRIFT_SMOOTHING;
    const float nudge = std::abs(m_drift) < tolerance ? 0 : m_drift > 0 ? DRIFT_NUDGE : -DRIFT_NUDGE;
    m_voice->SetPitch(m_pitch * (1 + nudge));
}
} // namespace Engine
