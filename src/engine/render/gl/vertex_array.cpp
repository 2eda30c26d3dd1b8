/*
 * Holds vertices, indices and per-copy data in three buffers under one vertex array, and draws
 * them instanced. The layout is described once per attribute and outlasts refills, because these
 * replace a buffer's contents and keep its name. Describing, setting triangles and drawing all act
 * on the array that is bound, so `Bind` comes first.
 */
#include "engine/render/gl/vertex_array.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

// The interface takes offsets into buffers as pointers.
const void* AtOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

void Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes)
{
    glBindBuffer(target, buffer);
    // Replaces the whole storage, so the size may differ from one fill to the next.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace

VertexArray::VertexArray()
{
    glGenVertexArrays(1, &m_Array);
    for (GLuint* buffer : {&m_Vertices, &m_Indices, &m_Instances})
        glGenBuffers(1, buffer);
    Bind();
}

VertexArray::~VertexArray()
{
    glDeleteVertexArrays(1, &m_Array);
    for (GLuint* buffer : {&m_Vertices, &m_Indices, &m_Instances})
        glDeleteBuffers(1, buffer);
}

void VertexArray::Bind() const
{
    glBindVertexArray(m_Array);
}

void VertexArray::DescribeFloats(Source source, unsigned attribute, int count, size_t stride, size_t offset) const
{
    const bool isPerCopy = source == Source::Instances;
    // The attribute remembers the buffer bound at the moment its pointer is set, so this has to
    // come first.
    glBindBuffer(GL_ARRAY_BUFFER, isPerCopy ? m_Instances : m_Vertices);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), AtOffset(offset));
    // With 1 the attribute moves on once per copy, with 0 once per vertex.
    glVertexAttribDivisor(attribute, isPerCopy ? 1 : 0);
}

void VertexArray::DescribePixel(unsigned attribute, size_t stride, size_t offset) const
{
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glEnableVertexAttribArray(attribute);
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride), AtOffset(offset));
}

void VertexArray::SetTriangles(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const
{
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices);
    // The index buffer's binding is stored in the bound vertex array, so with another array bound
    // this would change that one's indices.
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
}

void VertexArray::SetInstances(std::span<const std::byte> instances) const
{
    Fill(GL_ARRAY_BUFFER, m_Instances, instances);
}

void VertexArray::Draw(size_t firstIndex, size_t indexCount, size_t copies) const
{
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AtOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(copies));
}

} // namespace Engine
