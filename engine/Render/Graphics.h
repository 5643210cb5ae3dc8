// Draws with OpenGL ES 3.0. A service, provided by a host once it has a context, and gone before that context is.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Texture.h"

namespace Engine
{
class Overlay;
class WorldPass;

struct FrameCost
{
    int DrawCalls = 0;
    int Triangles = 0;
};

class Graphics
{
public:
    Graphics();
    ~Graphics();

    // Draws into a picture of its own, of that many pixels.
    FrameCost Draw(const WorldPass& world, const Overlay& overlay, glm::ivec2 size);

    // What was drawn last: copied to the window with its bottom left at `corner`, waited for, or read.
    void Present(glm::ivec2 corner);
    void WaitUntilDrawn();
    Pixels ReadPixels();

private:
    struct Parts;

    void Rehearse(glm::ivec2 size);

    std::unique_ptr<Parts> m_parts;
    bool m_isRehearsed = false;
};
} // namespace Engine
