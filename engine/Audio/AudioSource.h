// Plays one clip, in step with the frame clock.
//
// A command takes effect at the time of the step that gives it: while a long frame is being caught up, the clip is put
// where it would be by now. From then on the source knows where it ought to be, and steers the mixer there.
#pragma once

#include "engine/Audio/AudioClip.h"

namespace Engine
{
class Audio;
class Voice;

class AudioSource
{
public:
    static constexpr float MAX_PITCH = 10;

    AudioSource();
    AudioSource(const AudioSource&) = delete;
    ~AudioSource();

    // Stops whatever was playing.
    void SetClip(AudioClipRef clip, bool isLooping = false);
    const AudioClipRef& Clip() const { return m_clip; }

    // Without a clip these do nothing. A sample before the clip is its first; one past its end is silence.
    void PlayFrom(std::int64_t sample);
    void PlayWhole(); // from the first sample even in a step that lies behind: for an effect, which is all attack
    void Pause();
    void Resume();
    void Stop();

    // The speed, too.
    void SetPitch(float pitch);
    float Pitch() const { return m_pitch; }

    bool IsPlaying() const { return m_isPlaying; }
    double Time() const; // seconds into the clip

private:
    friend class Audio;

    double CatchUp() const;
    void StartAt(double position);
    void Advance(double seconds);
    void Steer(double tolerance);

    Audio& m_audio;
    AudioClipRef m_clip;
    std::unique_ptr<Voice> m_voice;
    double m_position = 0; // seconds into the clip at the present, which is the end of the frame
    double m_drift = 0;    // seconds by which the mixer has lately been behind it
    float m_pitch = 1;
    bool m_isPlaying = false;
    bool m_isLooping = false;
};
} // namespace Engine
