// A song of nothing but clicks, and an ear that hears when each was played.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The bytes of an OGG Vorbis file with a click at each of the times, which ascend.
std::string EncodeClickTrack(const std::vector<float>& times);

class ClickDetector
{
public:
    // Left and right in turn, at 44100 Hz, going on from the last call.
    void Hear(std::span<const std::int16_t> samples);

    std::vector<double> Onsets; // seconds since the first sample

private:
    std::int64_t m_heard = 0;
    std::int64_t m_quietUntil = 0;
};
