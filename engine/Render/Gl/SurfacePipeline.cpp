/*
 * Draws textured triangles with three programs that share one vertex shader: hazy and clear for
 * the world, flat for the overlay. Each Draw uploads its whole geometry, sets the state it needs
 * and then goes through the batches in their given order. Colours are premultiplied by alpha
 * throughout, to match the pictures from the TextureStore and the blend function set in the
 * constructor. The pictures must have been uploaded before either Draw.
 */
#include "engine/Render/Gl/SurfacePipeline.h"

namespace Engine
{
namespace
{
constexpr std::array<Gl::Attribute, 4> ATTRIBUTES{{{3, GL_FLOAT, offsetof(PackedVertex, Position)},
                                                   {2, GL_FLOAT, offsetof(PackedVertex, Uv)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Tint)},
                                                   {1, GL_FLOAT, offsetof(PackedVertex, Switch)}}};

// A vector times a matrix gives its dot product with each column, here right, up and forward, and
// so the position as the camera sees it.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aSwitch;
uniform vec3 uEye;
uniform mat3 uAxes;
out vec2 vUv;
out vec4 vTint;
out float vHaze;
flat out float vSwitch;
void main()
{
    vec3 position = (aPosition - uEye) * uAxes;
    gl_Position = Project(position);
    vUv = aUv;
    vTint = aTint;
    vHaze = HazeAt(position.z);
    vSwitch = aSwitch;
})";

// The haze's tint is multiplied by alpha because the colour already is; otherwise clear parts
// would show as haze. The switch makes a surface fade out as well: at 1 and half haze, it keeps 1
// - 0.25 = 0.75.
constexpr const char* HAZY = R"(
uniform sampler2D uPicture;
uniform float uLevelBias;
in vec2 vUv;
in vec4 vTint;
in float vHaze;
flat in float vSwitch;
out vec4 color;
void main()
{
    float haze = clamp(vHaze, 0.0, 1.0);
    color = texture(uPicture, vUv, uLevelBias) * vTint;
    color.rgb = mix(color.rgb, uHazeTint * color.a, haze);
    color *= 1.0 - vSwitch * haze * haze;
})";

constexpr const char* CLEAR_AIR = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vTint;
out vec4 color;
void main() { color = texture(uPicture, vUv) * vTint; })";

// A switch of 1 lifts the picture to white and leaves the plain tint; 0 shows the picture.
constexpr const char* FLAT = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vTint;
flat in float vSwitch;
out vec4 color;
void main() { color = max(texture(uPicture, vUv), vSwitch) * vTint; })";

void Aim(const Gl::Program& program, const View& view)
{
    // The program must be in use before its uniforms are set.
    program.Use(view);
    const std::array axes{view.Right, view.Up, view.Forward};
    glUniform3fv(program.Uniform("uEye"), 1, &view.Position.x);
    glUniformMatrix3fv(program.Uniform("uAxes"), 1, GL_FALSE, &axes.front().x);
}

void Switch(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

void DrawRange(std::uint32_t firstIndex, std::uint32_t indexCount, FrameCost& cost)
{
    // The offset is in bytes, four to an index: first index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof firstIndex));
    ++cost.DrawCalls;
    cost.Triangles += indexCount / 3;
}
} // namespace

SurfacePipeline::SurfacePipeline(const TextureStore& textures)
    : m_textures(textures), m_hazy(VERTEX, HAZY), m_clear(VERTEX, CLEAR_AIR), m_flat(VERTEX, FLAT),
      m_worldTriangles(sizeof(PackedVertex), ATTRIBUTES), m_overlayTriangles(sizeof(PackedVertex), ATTRIBUTES)
{
    // The source is added as it is because its colour already contains its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Without anisotropic filtering, whatever lies flat on the road is blurred by the mipmap that its depth asks for.
    m_hazy.Use(View({}, {}, Vec2(1)));
    // A uniform stays with its program, so once is enough. The negative bias picks a sharper
    // level.
    glUniform1f(m_hazy.Uniform("uLevelBias"), Gl::IsSoftwareRenderer() ? -0.8f : 0);
}

void SurfacePipeline::Draw(const WorldPass& world, FrameCost& cost)
{
    m_worldTriangles.Fill(std::as_bytes(world.Vertices()), world.Indices(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Surfaces are hidden by solids but not by each other, so the solids must be drawn first and
    // the surfaces' order counts.
    glDepthMask(GL_FALSE);

    // Starts empty on every call, as the view may have changed since the last. After that,
    // uniforms are set only when the program changes.
    const Gl::Program* current = nullptr;
    for (const auto& [look, firstIndex, indexCount] : world.Surfaces())
    {
        if (const Gl::Program* wanted = look.Haze == Hazing::None ? &m_clear : &m_hazy; wanted != current)
            Aim(*(current = wanted), world.Eye());
        Switch(GL_BLEND, look.Blending != Blend::Opaque);
        m_textures.Bind(look.Picture, look.Wrapping);
        DrawRange(firstIndex, indexCount, cost);
    }
}

void SurfacePipeline::Draw(const Overlay& overlay, Vec2 size, FrameCost& cost)
{
    m_overlayTriangles.Fill(std::as_bytes(overlay.Vertices()), overlay.Indices(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The eye is centred on the screen so that units are pixels: at a height of 600 it stands at y
    // = 300 and sees 300 each way.
    Aim(m_flat, View({.Position = Vec3(size / 2.0f, -1)}, {.OrthographicSize = size.y / 2}, size));

    for (const auto& [picture, bounds, firstIndex, indexCount] : overlay.Batches())
    {
        Switch(GL_SCISSOR_TEST, bounds.has_value());
        if (bounds)
        {
            // Bounds are left, bottom, right and top. Edges are rounded before subtracting, so
            // neighbours meet without a gap: 10.4 to 20.6 gives left 10 and width 11. A negative
            // size would be an OpenGL error, so it becomes 0.
            const int left = RoundToInt(std::clamp(bounds->x, 0.0f, size.x));
            const int bottom = RoundToInt(std::clamp(bounds->y, 0.0f, size.y));
            glScissor(left, bottom, std::max(0, RoundToInt(std::clamp(bounds->z, 0.0f, size.x)) - left),
                      std::max(0, RoundToInt(std::clamp(bounds->w, 0.0f, size.y)) - bottom));
        }
        m_textures.Bind(picture, Wrap::Clamp);
        DrawRange(firstIndex, indexCount, cost);
    }
    // Left on, it would also cut off later clears and copies.
    glDisable(GL_SCISSOR_TEST);
}
} // namespace Engine
