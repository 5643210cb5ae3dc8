// Everything that is heard: it decodes clips and keeps every AudioSource moving with the frame clock. A service.
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Callback.h"
#include "engine/Core/Result.h"
#include "engine/Core/Services.h"

#include <span>

namespace Engine
{
class AudioSource;
class Speaker;

enum class AudioOutput
{
    Speaker, // without a sound device the game says so once and runs silently
    Loopback // each frame mixes just the samples of its own length
};

class Audio final : public System
{
public:
    explicit Audio(AudioOutput output = AudioOutput::Loopback);
    ~Audio() override;

    // Both `read`, which gives OGG Vorbis bytes, and the decoding run on another thread.
    void LoadClip(std::function<Result<std::string>()> read, std::function<void(Result<AudioClipRef>)> done);

    // The same at once, for a short clip.
    Result<AudioClipRef> DecodeClip(std::string_view bytes) const;

    void PlayOneShot(AudioClipRef clip);

    // While held, and in the background, all sound stands still. Commands given meanwhile are heard afterwards.
    void SetHeld(bool held);

    // The loopback's output: 44100 Hz, left and right in turn.
    Signal<std::span<const std::int16_t>> Mixed;

private:
    friend class AudioSource;

    void BeginFrame(double seconds) override;
    void OnApplicationPause(bool paused) override;

    void MixLoopback(double seconds);
    void ApplyHold();
    double Lag() const;

    std::shared_ptr<Mixer> m_mixer;
    std::unique_ptr<Speaker> m_speaker;
    std::vector<AudioSource*> m_sources;
    std::vector<std::unique_ptr<AudioSource>> m_oneShots; // the one that was started longest ago comes first
    std::vector<std::int16_t> m_mix;
    double m_samplesOwed = 0;
    bool m_isHeld = false;
    bool m_isInBackground = false;
};
} // namespace Engine
