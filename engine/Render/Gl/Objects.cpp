/*
 * Wraps the OpenGL calls that build shaders and vertex layouts. A Program compiles both stages
 * behind a shared prelude, whose uniforms Use fills from a View, so each pipeline projects and
 * hazes alike. Use must come before a pipeline sets its own uniforms, since glUniform writes to
 * the program in use.
 */
#include "engine/Render/Gl/Objects.h"

#include "engine/Core/Assert.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace Engine::Gl
{
namespace
{
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
uniform vec4 uLensScale, uLensOffset;
uniform vec3 uHazeTint;
uniform vec2 uHazeRamp;
vec4 Project(vec3 viewPosition) { return viewPosition.xyzz * uLensScale + uLensOffset; }
float HazeAt(float depth) { return depth * uHazeRamp.x + uHazeRamp.y; }
)";

void Attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    // The prelude goes first because the version directive must open the source.
    const std::array sources{PRELUDE, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
    {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        std::fputs(message.data(), stderr);
    }
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on until the program lets go of it.
    glDeleteShader(shader);
}
} // namespace

TriangleBuffer::TriangleBuffer(GLsizei stride, std::span<const Attribute> attributes)
{
    // The layout must be bound first: it records the index buffer and, with each attribute
    // pointer, the vertex buffer bound at that moment.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    for (GLuint location = 0; const auto& [count, type, offset] : attributes)
    {
        glEnableVertexAttribArray(location);
        // Anything but floats is normalized, so a byte of 255 reads as 1.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
    }
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    Bind();
    // The layout does not remember this binding, unlike that of the index buffer, so it is made
    // again for each fill.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

Program::Program(const char* vertexSource, const char* fragmentSource) : m_name(glCreateProgram())
{
    Attach(m_name, GL_VERTEX_SHADER, vertexSource);
    Attach(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_name);

    GLint isLinked = 0;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    ENGINE_ASSERT(isLinked);
}

void Program::Use(const View& view) const
{
    glUseProgram(m_name);

    const Vec2 extent = view.HalfExtentAt(1);
    const float near = view.Optics.Near;
    const float far = view.Optics.Far;
    if (view.Optics.OrthographicSize > 0)
    {
        glUniform4f(Uniform("uLensScale"), 1 / extent.x, 1 / extent.y, 2 / (far - near), 0);
        glUniform4f(Uniform("uLensOffset"), 0, 0, -(far + near) / (far - near), 1);
    }
    else
    {
        // Here w becomes the depth. With near 1 and far 3 the scale is 2 and the offset -3, so
        // depth 1 gives -1 / 1 = -1 and depth 3 gives 3 / 3 = 1.
        glUniform4f(Uniform("uLensScale"), 1 / extent.x, 1 / extent.y, (far + near) / (far - near), 1);
        glUniform4f(Uniform("uLensOffset"), 0, 0, -2 * far * near / (far - near), 0);
    }

    const auto& [tint, start, end] = view.Distance;
    glUniform3f(Uniform("uHazeTint"), tint.r, tint.g, tint.b);
    // The ramp is 0 at start and 1 at end: from 20 to 60, depth 40 gives 40 / 40 - 20 / 40 = 0.5.
    // A program that does not read it has location -1, which OpenGL ignores.
    glUniform2f(Uniform("uHazeRamp"), 1 / (end - start), -start / (end - start));
}

bool IsSoftwareRenderer()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are Mesa's software rasterizers; any other name counts as hardware.
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}
} // namespace Engine::Gl
