/*
 * Decodes, edits and saves pictures held as tightly packed rows of premultiplied pixels. Decode
 * has SDL_image read the bytes, converts them to RGBA32 and multiplies by alpha; SavePng divides
 * it out again on a copy. Because colours are already weighted by alpha, Halved can average
 * channels directly without transparent pixels tinting the result.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr int kFullChannel = 255;

uint8_t ToChannel(float value)
{
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. The clamp keeps the
    // cast within a byte.
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * kFullChannel + 0.5f);
}

// Image files hold straight alpha.
Pixel DivideByAlpha(Pixel pixel)
{
    // With no alpha there is no colour to recover, and the division below would be by zero.
    if (pixel.a == 0)
        return {};
    const auto divide = [&](int channel) { return ToChannel(static_cast<float>(channel) / pixel.a); };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d)
{
    const auto mean = [&](uint8_t Pixel::* channel) {
        // The sum is an int, so it cannot overflow a byte, and the 2 rounds to nearest: 255, 255,
        // 0, 0 gives 512 / 4 = 128.
        return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

Pixel MultiplyByAlpha(Pixel pixel)
{
    const auto weigh = [&](int channel) {
        // Half the divisor is added to round to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        return static_cast<uint8_t>((channel * pixel.a + kFullChannel / 2) / kFullChannel);
    };
    return {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
}

Bitmap Premultiplied(const SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y)
    {
        // The pitch is a row's length in bytes and may include padding, which the bitmap's own
        // rows lack.
        const auto* row = static_cast<const Pixel*>(surface.pixels) + y * surface.pitch / sizeof(Pixel);
        std::transform(row, row + surface.w, bitmap.data() + y * surface.w, MultiplyByAlpha);
    }
    return bitmap;
}

} // namespace

Pixel Pixel::From(const Color& straight)
{
    const float alpha = std::clamp(straight.a, 0.f, 1.f);
    return {ToChannel(straight.r * alpha), ToChannel(straight.g * alpha), ToChannel(straight.b * alpha),
            ToChannel(alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : m_Width(width), m_Height(height)
{
    // Must come before Index, where a negative size would turn into a huge count.
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("A bitmap cannot measure {}x{}", width, height));
    m_Pixels.assign(Index(0, height), fill);
}

Bitmap Bitmap::Decode(std::string_view bytes)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Makes IMG_Load_RW close the stream itself, even when loading fails.
    constexpr int kCloseStream = 1;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), kCloseStream),
                    SDL_FreeSurface);
    // RGBA32 lays its bytes out as r, g, b, a, as Pixel does, which lets Premultiplied read the
    // rows as pixels.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface ? Premultiplied(*surface) : Bitmap();
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    // A side of one pixel has no neighbour, so a zero offset samples the same pixel twice. On odd
    // sizes the last column or row is dropped: a width of 5 gives 2.
    const int toRight = m_Width > 1 ? 1 : 0;
    const int toBelow = m_Height > 1 ? m_Width : 0;
    for (int y = 0; y < half.m_Height; ++y)
        for (int x = 0; x < half.m_Width; ++x)
        {
            const Pixel* corner = &At(2 * x, 2 * y);
            half.At(x, y) = Average(corner[0], corner[toRight], corner[toBelow], corner[toBelow + toRight]);
        }
    return half;
}

void Bitmap::Write(int x, int y, const Bitmap& source)
{
    // Subtracting from the bitmap's size, instead of adding to x or y, keeps large positions from
    // overflowing.
    if (x < 0 || y < 0 || source.m_Width > m_Width - x || source.m_Height > m_Height - y)
        throw std::out_of_range("The patch does not fit inside the bitmap");
    for (int row = 0; row < source.m_Height; ++row)
        std::copy_n(source.data() + source.Index(0, row), source.m_Width, data() + Index(x, y + row));
}

void Bitmap::FlipVertically()
{
    for (int top = 0, bottom = m_Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(data() + Index(0, top), data() + Index(0, top + 1), data() + Index(0, bottom));
}

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    // The surface below borrows this memory, so the vector must outlive it.
    std::vector<Pixel> straight(m_Pixels.size());
    std::ranges::transform(m_Pixels, straight.begin(), DivideByAlpha);

    constexpr int kPixelBytes = sizeof(Pixel);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), m_Width, m_Height, kPixelBytes * 8, m_Width * kPixelBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace Engine
