// The sound device, which draws on the mixer from a thread of its own for as long as this lives.
#pragma once

#include "engine/Core/Result.h"

#include <memory>

namespace Engine
{
class Mixer;

class Speaker
{
public:
    static Result<std::unique_ptr<Speaker>> Open(Mixer& mixer);

    explicit Speaker(unsigned device) : m_device(device) {}
    Speaker(const Speaker&) = delete;
    ~Speaker();

private:
    unsigned m_device;
};
} // namespace Engine
