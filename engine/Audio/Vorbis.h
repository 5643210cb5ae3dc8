// Decodes OGG Vorbis that is held in memory.
#pragma once

#include "engine/Core/Result.h"

#include <cstdint>
#include <vector>

namespace Engine
{
struct Samples
{
    int SampleRate = 0;
    int Channels = 0; // 1 or 2
    std::vector<std::int16_t> Interleaved;

    double Length() const { return static_cast<double>(Interleaved.size()) / Channels / SampleRate; } // seconds
};

Result<Samples> DecodeVorbis(std::string_view bytes);
} // namespace Engine
