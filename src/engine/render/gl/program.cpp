/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Both compiling and linking end in the same status check, which throws on failure, so a
 * constructed program has linked. The setters write to whichever program is current, so `Use` has
 * to come before them.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Engine
{
namespace
{

using ReadStatus = void (*)(GLuint, GLenum, GLint*);
using ReadLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

void RequireStatus(GLuint id, GLenum status, ReadStatus readStatus, ReadLog readLog)
{
    GLint isGood = GL_FALSE;
    readStatus(id, status, &isGood);
    if (isGood)
        return;
    std::array<GLchar, 512> log{};
    readLog(id, log.size(), nullptr, log.data());
    const std::string message = log.data();
    // Keeps only the first line of the log. Without a line break `find` gives `npos`, and the
    // whole text stays.
    throw std::runtime_error("The graphics driver refused a shader: " + message.substr(0, message.find('\n')));
}

void Attach(GLuint program, GLenum kind, const std::string& source)
{
    // The version directive has to precede all other code, so it goes in as a first string ahead
    // of the source.
    const std::array parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and lives until the program lets go of
    // it.
    glDeleteShader(shader);
}

} // namespace

Program::Program(const ShaderSource& source) : m_Id(glCreateProgram())
{
    Attach(m_Id, GL_VERTEX_SHADER, source.vertex);
    Attach(m_Id, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(m_Id);
    RequireStatus(m_Id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Use() const
{
    glUseProgram(m_Id);
}

void Program::Set(const char* name, int value) const
{
    // An unknown name gives location -1, which the driver silently skips.
    glUniform1i(glGetUniformLocation(m_Id, name), value);
}

void Program::Set(const char* name, float value) const
{
    glUniform1f(glGetUniformLocation(m_Id, name), value);
}

void Program::Set(const char* name, const Vec2& value) const
{
    glUniform2f(glGetUniformLocation(m_Id, name), value.x, value.y);
}

void Program::Set(const char* name, const Vec3& value) const
{
    glUniform3f(glGetUniformLocation(m_Id, name), value.x, value.y, value.z);
}

void Program::Set(const char* name, const Color& value) const
{
    glUniform4f(glGetUniformLocation(m_Id, name), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* name, const Mat4& value) const
{
    // GL_FALSE means no transposing: glm already stores its matrices by columns, as OpenGL
    // expects.
    glUniformMatrix4fv(glGetUniformLocation(m_Id, name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Engine
