/*
 * Appends mixed samples to a WAV file and rewrites its header after each block, so that the sizes
 * in it match the data. The blocks come from the Mixed signal of Audio.
 */
#include "engine/Audio/WavRecorder.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/Mixer.h"

#include <bit>

namespace Engine
{
namespace
{
struct WavHeader
{
    char Riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t RestSize;
    char Wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t FormatSize = 16;
    std::uint16_t IsPlainPcm = 1;
    std::uint16_t Channels = Mixer::CHANNELS;
    std::uint32_t SampleRate = Mixer::SAMPLE_RATE;
    std::uint32_t BytesPerSecond = Mixer::SAMPLE_RATE * Mixer::CHANNELS * 2;
    std::uint16_t BytesPerFrame = Mixer::CHANNELS * 2;
    std::uint16_t BitsPerSample = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t DataSize;
};
// The header is written as raw memory, so it must have no padding and the machine must be
// little-endian, as WAV is.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);
} // namespace

WavRecorder::WavRecorder(Audio& audio, const std::string& path) : m_file(path, std::ios::binary)
{
    // Reserves the first 44 bytes. Without it the first samples would land at offset 0 and be
    // overwritten by the header.
    Append({});
    audio.Mixed.Add(*this, [this](std::span<const std::int16_t> samples) { Append(samples); });
}

void WavRecorder::Append(std::span<const std::int16_t> samples)
{
    const auto size = static_cast<std::uint32_t>(samples.size_bytes());
    m_file.seekp(0, std::ios::end).write(reinterpret_cast<const char*>(samples.data()), size);
    m_dataSize += size;

    // RestSize leaves out the first 8 bytes of the 44-byte header: 2048 bytes of sound give 2084.
    const WavHeader header{.RestSize = m_dataSize + 36, .DataSize = m_dataSize};
    m_file.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header).flush();
}
} // namespace Engine
