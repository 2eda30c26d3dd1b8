#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace Engine
{

struct GlyphShape
{
    char32_t character = 0;
    bool bold = false;
    int pixelSize = 0;   // the height of the em
    float outline = 0.f; // pixels by which the shape is grown all round

    auto operator<=>(const GlyphShape&) const = default;
};

struct GlyphPicture
{
    Bitmap bitmap;    // white
    Vec2 corner{0.f}; // pixels from the pen to the bitmap's bottom left
};

// The game's one typeface, with a second face for the characters that it lacks. Measures are in ems.
class Font
{
public:
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kLineHeight = 1.18f;

    // Fails when the main face is not installed.
    static const Font& Get();
    ~Font();

    float Advance(char32_t character, bool bold) const;
    GlyphPicture Rasterise(const GlyphShape& shape) const;

private:
    Font();

    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

} // namespace Engine
