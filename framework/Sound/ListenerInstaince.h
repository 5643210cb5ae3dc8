// Keeps the object that listens to the sound alive from scene to scene.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class ListenerInstaince final : public Component
{
private:
    void Start() override { Object().KeepAcrossScenes(); }
};
} // namespace Zendrik
