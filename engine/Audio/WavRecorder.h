// Writes all that the loopback mixes to a WAV file, which is a whole file after every frame.
#pragma once

#include "engine/Core/Handle.h"

#include <fstream>
#include <span>

namespace Engine
{
class Audio;

class WavRecorder : public Tracked
{
public:
    WavRecorder(Audio& audio, const std::string& path);

    bool IsWriting() const { return m_file.good(); }

private:
    void Append(std::span<const std::int16_t> samples);

    std::ofstream m_file;
    std::uint32_t m_dataSize = 0;
};
} // namespace Engine
