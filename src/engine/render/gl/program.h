#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <string>

namespace Engine
{

struct ShaderSource
{
    std::string vertex;
    std::string fragment;
};

// A linked pair of shaders. It goes with its context.
class Program
{
public:
    // Fails with the driver's message.
    explicit Program(const ShaderSource& source);

    void Use() const;

    // For the program in use. A name that it does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Color& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned m_Id;
};

} // namespace Engine
