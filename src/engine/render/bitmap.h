#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace Engine
{

// Eight bits a channel, with the colour already multiplied by the alpha.
struct Pixel
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(const Color& straight);

    bool operator==(const Pixel&) const = default;
};

// A picture in memory. Row 0 is the top one.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads the bytes of a PNG or SVG file. Empty when they hold no picture.
    static Bitmap Decode(std::string_view bytes);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    bool empty() const { return m_Pixels.empty(); }

    Pixel* data() { return m_Pixels.data(); }
    const Pixel* data() const { return m_Pixels.data(); }

    Pixel& At(int x, int y) { return m_Pixels.at(Index(x, y)); }
    const Pixel& At(int x, int y) const { return m_Pixels.at(Index(x, y)); }

    // Copies `source` with its top left corner at (x, y). Fails unless all of it fits.
    void Write(int x, int y, const Bitmap& source);
    // Half as wide and as high, but no less than a pixel.
    Bitmap Halved() const;
    void FlipVertically();

    // Fails when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Engine
