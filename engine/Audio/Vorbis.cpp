/*
 * Decodes a whole OGG Vorbis stream from memory into 16-bit interleaved samples. MemoryFile serves
 * the bytes to vorbisfile through its callbacks. DecodeVorbis checks format and length before it
 * allocates, then fills a buffer of exactly that size or fails.
 */
#include "engine/Audio/Vorbis.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace Engine
{
namespace
{
// 22 minutes of stereo at 48 kHz. A few kilobytes of silence can claim to be far longer than any song.
constexpr std::int64_t MAX_SAMPLES = 128 << 20;

struct MemoryFile
{
    std::string_view Bytes;
    std::int64_t Position = 0;

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        // The copy throws if Position lies past the end. Read moves on by what it copied and Seek
        // clamps, so Position stays between 0 and the size.
        const std::size_t copied = file.Bytes.copy(static_cast<char*>(target), size * count, file.Position);
        file.Position += static_cast<std::int64_t>(copied);
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::int64_t size = std::ssize(file.Bytes);
        const std::int64_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? file.Position : size;
        file.Position = std::clamp<std::int64_t>(from + offset, 0, size);
        return 0;
    }

    static long Tell(void* self) { return static_cast<MemoryFile*>(self)->Position; }
};
} // namespace

Result<Samples> DecodeVorbis(std::string_view bytes)
{
    MemoryFile memory{bytes};
    OggVorbis_File file;
    // There is no close callback because the bytes belong to the caller. A failed open leaves
    // nothing to clear, so the closer is set up only after this.
    if (ov_open_callbacks(&memory, &file, nullptr, 0, {MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell}))
        return Failure{"this is not OGG Vorbis"};
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);

    const vorbis_info& format = *ov_info(&file, 0);
    const std::int64_t length = ov_pcm_total(&file, 0);
    if (format.channels > 2 || format.rate > 384'000)
        return Failure{"only mono and stereo at ordinary rates can be played"};
    // Dividing the limit avoids overflow from multiplying a huge claimed length. For stereo it
    // allows 67,108,864 frames.
    if (length <= 0 || length > MAX_SAMPLES / format.channels)
        return Failure{"the audio is empty or too long"};

    Samples samples{static_cast<int>(format.rate), format.channels,
                    std::vector<std::int16_t>(length * format.channels)};
    auto* next = reinterpret_cast<char*>(samples.Interleaved.data());
    // One ov_read may deliver far less than it is offered, so the loop goes on until the buffer is
    // full. The largest buffer is 268,435,456 bytes, which still fits the int that ov_read takes.
    for (char* const end = next + samples.Interleaved.size() * sizeof(std::int16_t); next != end;)
    {
        constexpr int IS_SIGNED = 1;
        const long read = ov_read(&file, next, static_cast<int>(end - next), std::endian::native == std::endian::big,
                                  sizeof(std::int16_t), IS_SIGNED, nullptr);
        // Zero means that the data ended before the promised length, and a negative value is a
        // decoding error.
        if (read <= 0)
            return Failure{"the audio is damaged"};
        next += read;
    }
    return samples;
}
} // namespace Engine
