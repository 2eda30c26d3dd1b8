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
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * kFullChannel + 0.5f);
}

// Image files hold straight alpha.
Pixel DivideByAlpha(Pixel pixel)
{
    if (pixel.a == 0)
        return {};
    const auto divide = [&](int channel) { return ToChannel(static_cast<float>(channel) / pixel.a); };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

Bitmap Premultiplied(const SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y)
    {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
        {
            const uint8_t* rgba = row + x * sizeof(Pixel);
            const auto weigh = [&](int channel) { return static_cast<uint8_t>((rgba[channel] * rgba[3] + 127) / 255); };
            bitmap.At(x, y) = {weigh(0), weigh(1), weigh(2), rgba[3]};
        }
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
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("A bitmap cannot measure {}x{}", width, height));
    m_Pixels.assign(Index(0, height), fill);
}

Bitmap Bitmap::Decode(std::string_view bytes)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    constexpr int kCloseStream = 1;
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), kCloseStream),
                         SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    return rgba ? Premultiplied(*rgba) : Bitmap();
}

void Bitmap::Write(int x, int y, const Bitmap& source)
{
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
