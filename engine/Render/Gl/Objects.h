// OpenGL's objects, each deleted with its owner.
#pragma once

#include "engine/Render/View.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace Engine::Gl
{
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name
{
public:
    Name() { Generate(1, &m_name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// A vertex attribute: floats, or four bytes that stand for 0 to 1.
struct Attribute
{
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

// Vertices and their indices. The attributes take the locations from 0 on.
class TriangleBuffer
{
public:
    TriangleBuffer(GLsizei stride, std::span<const Attribute> attributes);

    // Leaves it bound.
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Bind() const { glBindVertexArray(m_layout); }

private:
    VertexArray m_layout;
    Buffer m_vertices;
    Buffer m_indices;
};

// Both stages may call Project(viewPosition) and HazeAt(depth), and read uHazeTint.
class Program
{
public:
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(m_name); }

    void Use(const View& view) const;
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

private:
    GLuint m_name;
};

// Whether the pixels are drawn by the main processor, where every texture read counts.
bool IsSoftwareRenderer();
} // namespace Engine::Gl
