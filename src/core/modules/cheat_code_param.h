#pragma once

#include "engine/base/signal.h"
#include "engine/math/shapes.h"

#include <any>
#include <string>
#include <vector>

namespace Vexlo
{

enum class CheatCodeType
{
    Button,
    ButtonWithInputText,
    ButtonWithDropdown
};

// One input field of an entry. It holds its preset until the tester types over it.
struct InputParam
{
    InputParam() = default;
    template <class Preset>
        requires std::is_arithmetic_v<Preset> || std::is_convertible_v<Preset, std::string_view>
    InputParam(const Preset& preset, std::string fieldLabel = {})
        : label(std::move(fieldLabel)), value(fmt::format("{}", preset))
    {}

    // Throws std::invalid_argument when the text is no such number. For int, std::int64_t, float and double.
    template <class Number>
    Number As() const;

    std::string label;
    std::string value;
};

struct DropdownParam
{
    int value = 0; // The index of the selected option.
    std::vector<std::string> options;
    bool isShowOption = false;
    Engine::Vec2 scrollViewVector{0.f};
    Engine::Rect dropdownRect;

    const std::string& selected() const { return options.at(value); }
};

// One entry of the testers' panel. Whoever added it may change any field later.
struct CheatCodeParam
{
    CheatCodeType type = CheatCodeType::Button;
    Engine::Signal<CheatCodeParam&> action;
    std::string buttonText; // The label, and the entry's identity.
    std::vector<InputParam> inputParams;
    DropdownParam dropdownParam;
    std::vector<std::any> extraParameters;

    // The number typed into an input field.
    int IntInput(size_t index = 0) const { return inputParams.at(index).As<int>(); }
    float FloatInput(size_t index = 0) const { return inputParams.at(index).As<float>(); }
};

// The label of an entry that shows a switch: "NoAds: True".
std::string SwitchLabel(std::string_view label, bool isOn);

} // namespace Vexlo
