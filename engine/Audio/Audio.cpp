/*
 * Decodes clips, plays one-shots from a limited pool and keeps the sources in step with the frame
 * clock. Without a speaker, BeginFrame mixes the frame's samples itself before it advances and
 * steers the sources. A hold by the game and a stay in the background are joined into one flag on
 * the mixer.
 */
#include "engine/Audio/Audio.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Audio/Mixer.h"
#include "engine/Audio/Speaker.h"
#include "engine/Audio/Vorbis.h"
#include "engine/Core/Time.h"
#include "engine/Tasks/Workers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr std::size_t MAX_ONE_SHOTS = 24;

// Seconds of drift that are let be. A speaker's position is only known to within its buffer.
constexpr double LOOPBACK_TOLERANCE = 0.0003;
constexpr double SPEAKER_TOLERANCE = 0.010;

Result<AudioClipRef> MakeClip(const std::shared_ptr<Mixer>& mixer, std::string_view bytes)
{
    const Result<Samples> samples = DecodeVorbis(bytes);
    if (!samples)
        return Failure{samples.Error()};
    return AudioClipRef(std::make_shared<AudioClip>(mixer, *samples));
}
} // namespace

Audio::Audio(AudioOutput output) : m_mixer(std::make_shared<Mixer>())
{
    if (output != AudioOutput::Speaker)
        return;
    if (auto speaker = Speaker::Open(*m_mixer))
        m_speaker = *std::move(speaker);
    else
        fmt::print(stderr, "There is no sound device, so the game runs silently ({}).\n", speaker.Error());
}

Audio::~Audio() = default;

void Audio::LoadClip(std::function<Result<std::string>()> read, std::function<void(Result<AudioClipRef>)> done)
{
    // The task shares ownership of the mixer and does not capture this, so decoding does not
    // depend on the Audio object staying alive.
    Use<Workers>().Compute(
        [mixer = m_mixer, read = std::move(read)] {
            const Result<std::string> bytes = read();
            return bytes ? MakeClip(mixer, *bytes) : Failure{bytes.Error()};
        },
        std::move(done));
}

Result<AudioClipRef> Audio::DecodeClip(std::string_view bytes) const
{
    return MakeClip(m_mixer, bytes);
}

void Audio::PlayOneShot(AudioClipRef clip)
{
    // The source to use is moved to the back, which keeps the pool in order of starting: with B
    // idle, A B C becomes A C B. When all 24 are playing, the oldest is cut off and used again.
    const auto chosen = std::ranges::find_if(m_oneShots, [](const auto& source) { return !source->IsPlaying(); });
    if (chosen != m_oneShots.end())
        std::rotate(chosen, chosen + 1, m_oneShots.end());
    else if (m_oneShots.size() < MAX_ONE_SHOTS)
        m_oneShots.push_back(std::make_unique<AudioSource>());
    else
        std::ranges::rotate(m_oneShots, m_oneShots.begin() + 1);

    m_oneShots.back()->SetClip(std::move(clip));
    m_oneShots.back()->PlayWhole();
}

void Audio::SetHeld(bool held)
{
    // The two reasons are stored apart, so coming back from the background does not end a hold
    // that the game asked for.
    m_isHeld = held;
    ApplyHold();
}

void Audio::OnApplicationPause(bool paused)
{
    m_isInBackground = paused;
    ApplyHold();
}

// Like any command, a hold and its end count from the time of their step.
void Audio::ApplyHold()
{
    const bool held = m_isHeld || m_isInBackground;
    // The exchange stores the new state even when the method then returns early.
    if (held == m_mixer->IsHeld.exchange(held) || Time::Lag() == 0)
        return;
    // Uses Time::Lag() directly, since Lag() is 0 during a hold. A lag of 0.02 seconds at pitch 2
    // shifts the position by 0.04, back when the hold begins and forward when it ends.
    const double shift = held ? -Time::Lag() : Time::Lag();
    for (AudioSource* source : m_sources)
        if (source->IsPlaying())
            source->StartAt(std::max(source->m_position + shift * source->m_pitch, 0.0));
}

double Audio::Lag() const
{
    return m_mixer->IsHeld ? 0 : Time::Lag();
}

void Audio::BeginFrame(double seconds)
{
    if (!m_speaker)
        MixLoopback(seconds);
    if (m_mixer->IsHeld)
        return;
    for (AudioSource* source : m_sources)
    {
        source->Advance(seconds);
        source->Steer(m_speaker ? SPEAKER_TOLERANCE : LOOPBACK_TOLERANCE);
    }
}

void Audio::MixLoopback(double seconds)
{
    m_samplesOwed += seconds * Mixer::SAMPLE_RATE;
    while (m_samplesOwed > 0.5)
    {
        // The remainder is carried over: a frame of 1/144 second owes 306.25 samples, so 306 are
        // mixed and 0.25 waits. Rounding up leaves a small debt below zero, which the next frame
        // evens out. A piece is at most one second, so 2.5 seconds take three passes.
        const long count = std::min<long>(std::lround(m_samplesOwed), Mixer::SAMPLE_RATE);
        m_samplesOwed -= static_cast<double>(count);
        m_mix.resize(count * Mixer::CHANNELS);
        m_mixer->Mix(m_mix);
        Mixed(m_mix);
    }
}
} // namespace Engine
