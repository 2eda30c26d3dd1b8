/*
 * Works the testers' panel by label: Cheat finds the entry, fills in its values, uses it and runs
 * one frame.
 */
#include "core/modules/module_controller.h"
#include "core/text/parse.h"
#include "support/harness/harness.h"

namespace Vexlo
{
namespace
{

// An exact label wins over one followed by a state. "Speed" finds "Speed: on" but not "Speedy:
// on"; with no match the result is null.
CheatCode::Entry FindEntry(std::string_view label)
{
    const CheatCode& panel = ModuleController::cheatCode();
    if (const CheatCode::Entry exact = panel.GetCheatCodeParam(label))
        return exact;
    for (const CheatCode::Entry& entry : panel.entries())
        if (entry->buttonText.starts_with(std::string(label) + ": "))
            return entry;
    return nullptr;
}

void Choose(DropdownParam& dropdown, const std::string& value)
{
    const auto named = std::ranges::find(dropdown.options, value);
    // An option's text comes before its index: with the options 10 and 20, "10" picks the first
    // and "1" the second. Text that is neither becomes -1 and is refused below.
    const auto index =
        named != dropdown.options.end() ? named - dropdown.options.begin() : TryParse<int>(value).value_or(-1);
    if (index < 0 || index >= std::ssize(dropdown.options))
        throw HarnessError(fmt::format("{} is none of: {}", value, fmt::join(dropdown.options, ", ")));
    dropdown.value = static_cast<int>(index);
}

void FillIn(CheatCodeParam& entry, const std::vector<std::string>& values)
{
    if (entry.type == CheatCodeType::ButtonWithDropdown && values.size() == 1)
        return Choose(entry.dropdownParam, values.front());
    if (values.size() > entry.inputParams.size())
        throw HarnessError(fmt::format("{} takes {} values", entry.buttonText, entry.inputParams.size()));
    // Fewer values than fields are accepted, and the remaining fields keep what they held.
    for (size_t i = 0; i < values.size(); ++i)
        entry.inputParams[i].value = values[i];
}

} // namespace

void Harness::Cheat(std::string_view label, const std::vector<std::string>& values)
{
    RequireRunning();
    // Some entries are added only when the panel opens.
    if (!FindEntry(label))
        ModuleController::cheatCode().onCheatCodeOpen();
    // Looked up again, as opening the panel may just have added it.
    const CheatCode::Entry entry = FindEntry(label);
    if (!entry)
        throw HarnessError(fmt::format("The testers' panel has no entry {}", label));
    FillIn(*entry, values);
    CheatCode::Use(entry);
    Frame();
}

} // namespace Vexlo
