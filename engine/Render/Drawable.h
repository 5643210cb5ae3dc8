// A component that shows something in the world while it is enabled. Draw runs only for frames that are drawn,
// so it changes nothing that the game can see.
#pragma once

#include "engine/Scene/Component.h"

namespace Engine
{
class WorldPass;

class Drawable : public Component
{
public:
    virtual void Draw(WorldPass& pass) = 0;

protected:
    Drawable();
    ~Drawable() override;

private:
    friend class Renderer;

    std::size_t m_slot = 0; // in the renderer's list
};
} // namespace Engine
