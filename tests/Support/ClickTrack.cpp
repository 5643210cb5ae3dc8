/*
 * Writes songs of short clicks as Ogg Vorbis and finds the clicks again in played sound, so that a
 * test can compare when each was due with when it was heard. The encoder asks for the sound a
 * quarter of a second at a time and appends finished pages to a string. The detector takes the
 * samples in pieces as well, and keeps its count between calls.
 */
#include "tests/Support/ClickTrack.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int RATE = 44100;
// 882 samples, or 20 milliseconds.
constexpr int CLICK_SAMPLES = RATE / 50;
// On the 16-bit scale, where a click peaks near 26000; well above what the lossy encoding leaves
// around it.
constexpr int AUDIBLE = 4000;

// The `count` samples from `first` on. A song may be long enough that all of its samples would fill a lot of memory.
void Synthesize(const std::vector<float>& times, std::int64_t first, int count, float* samples)
{
    std::fill_n(samples, count, 0.0f);
    // True for clicks that ended before this piece. The binary search works only because the times
    // ascend.
    const auto isBefore = [first](double time) { return std::lround(time * RATE) + CLICK_SAMPLES <= first; };
    for (auto time = std::ranges::partition_point(times, isBefore); time != times.end(); ++time)
    {
        const std::int64_t start = std::lround(double{*time} * RATE);
        if (start >= first + count)
            break;
        // A click may straddle two pieces. One at 0.49 s starts at sample 21609, so 441 samples
        // fall in the piece that ends at 22050 and 441 in the next. Counting the sine from the
        // click's own start joins them without a break.
        for (std::int64_t i = std::max(start, first); i < std::min(start + CLICK_SAMPLES, first + count); ++i)
            samples[i - first] = 0.8f * std::sin(0.2f * static_cast<float>(i - start));
    }
}
} // namespace

// Needs at least one time, since the last one sets the length: half a second of sound follows its
// start.
std::string EncodeClickTrack(const std::vector<float>& times)
{
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, RATE, 0.5f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string file;
    const auto writePages = [&] {
        // Flushing forces out a page even if it is not full. After the headers this is required:
        // Vorbis audio has to begin on a new page.
        for (ogg_page page; ogg_stream_flush(&stream, &page);)
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    writePages();

    // The last, empty piece ends the stream.
    const auto length = static_cast<std::int64_t>((times.back() + 0.5) * RATE);
    for (std::int64_t done = 0, count = 1; count > 0; done += count)
    {
        count = std::min<std::int64_t>(RATE / 4, length - done);
        Synthesize(times, done, static_cast<int>(count), vorbis_analysis_buffer(&encoder, static_cast<int>(count))[0]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;)
        {
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        writePages();
    }

    // The encoder and its block refer to the info, so the info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

void ClickDetector::Hear(std::span<const std::int16_t> samples)
{
    // Only the left channel is judged, and the count goes up once per pair. Each call must
    // therefore begin with a left sample.
    for (std::size_t i = 0; i < samples.size(); i += 2, ++m_heard)
        if (std::abs(samples[i]) > AUDIBLE && m_heard >= m_quietUntil)
        {
            Onsets.push_back(static_cast<double>(m_heard) / RATE);
            // Deaf for 1764 samples, twice a click's length, so that the many peaks of one click
            // count once. Clicks less than 40 milliseconds apart would be heard as one.
            m_quietUntil = m_heard + 2 * CLICK_SAMPLES;
        }
}
