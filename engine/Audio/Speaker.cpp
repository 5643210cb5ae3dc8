/*
 * Opens the default SDL output in the mixer's own format and lets SDL's audio thread pull sound
 * through Mixer::Mix. The mixer is passed as a bare pointer, so it must outlive the speaker.
 */
#include "engine/Audio/Speaker.h"

#include "engine/Audio/Mixer.h"

#include <SDL.h>

namespace Engine
{
Result<std::unique_ptr<Speaker>> Speaker::Open(Mixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Failure{SDL_GetError()};

    SDL_AudioSpec format{};
    format.freq = Mixer::SAMPLE_RATE;
    format.format = AUDIO_S16SYS;
    format.channels = Mixer::CHANNELS;
    format.samples = 512; // 11.6 ms
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 512 stereo frames are 2048 bytes, hence 1024 samples.
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
    };

    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (device == 0)
    {
        // Read before the shutdown, since later SDL calls may replace the message.
        Failure failure{SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure;
    }
    // SDL opens a device paused; the callback starts here.
    SDL_PauseAudioDevice(device, false);
    return std::make_unique<Speaker>(device);
}

Speaker::~Speaker()
{
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
} // namespace Engine
