#pragma once

#include "core/prelude.h"
#include "engine/math/color.h"

// The colours and the lettering that make all screens one family.
namespace Vexlo::Kit
{

// Green goes on, blue is neutral, red closes, gold is money, purple is special and grey is not to be had.
enum class Tone
{
    Green,
    Blue,
    Red,
    Gold,
    Purple,
    Grey,
};

inline constexpr Color kInk = Color::Hex(0x2A1F55); // every outline
inline constexpr Color kBrown = Color::Hex(0x7A4A2B);
inline constexpr Color kYellow = Color::Hex(0xFFE14D);
inline constexpr Color kAmber = Color::Hex(0xFFB62E); // light that shows on cream
inline constexpr Color kLime = Color::Hex(0x9CF04A);
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kSky = Color::Hex(0x8FDCFF);
inline constexpr Color kShade = Color::Hex(0x120C30, 0.8f); // over whatever lies behind a popup

struct TextStyle
{
    float size; // canvas units
    Color color = kWhite;
    bool outlined = true;
    bool wraps = false;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, outlined, wraps}; }
    constexpr TextStyle In(Color newColor) const { return {size, newColor, outlined, wraps}; }
};

// White with a dark outline: these read on anything.
inline constexpr TextStyle kTitle{80.f};
inline constexpr TextStyle kHeading{60.f};
inline constexpr TextStyle kNumber{48.f};
inline constexpr TextStyle kSmall{34.f};
inline constexpr TextStyle kMessage{.size = 52.f, .wraps = true};
// Dark and plain: sentences on a panel's cream, and figures on a white pill.
inline constexpr TextStyle kBody{.size = 48.f, .color = kBrown, .outlined = false, .wraps = true};
inline constexpr TextStyle kFigure{.size = 48.f, .color = kInk, .outlined = false};

} // namespace Vexlo::Kit
