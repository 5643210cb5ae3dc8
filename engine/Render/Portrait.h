// A still picture of a mesh, toon-shaded and outlined like the real thing, drawn without a GL context.
#pragma once

#include "engine/Render/Mesh.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Transform.h"

#include <span>

namespace Engine
{
// Seen along z without perspective, as large as fits a clear square of `size` pixels.
Pixels DrawPortrait(const Geometry& geometry, std::span<const Transform> bones, int size);
} // namespace Engine
