/*
 * Keeps the list of panel entries and ties some of them to the fields of a record. The button
 * builders share AddCheatCode, which clears the label and appends a fresh entry that they then
 * fill in. A field entry's action writes the new value into the shared field and then runs the
 * change callback. Folding moves a record's entries from the shown list into a map under the class
 * name, and unfolding moves the same objects back.
 */
#include "core/modules/cheat_code_registry.h"

namespace Vexlo
{

CheatCodeRegistry::Entry CheatCodeRegistry::AddCheatCode(CheatCodeType type, std::string buttonText)
{
    // Removing first means that a replaced entry moves to the end of the list and does not keep
    // its old place.
    RemoveCheatCodeButtonByName(buttonText);
    const Entry entry = m_CheatCodeParamList.emplace_back(std::make_shared<CheatCodeParam>());
    entry->type = type;
    entry->buttonText = std::move(buttonText);
    return entry;
}

CheatCodeRegistry::Entry CheatCodeRegistry::AddCheatCodeButton(std::string buttonText, Action onClick)
{
    const Entry entry = AddCheatCode(CheatCodeType::Button, std::move(buttonText));
    entry->action.Add(std::move(onClick));
    return entry;
}

CheatCodeRegistry::Entry CheatCodeRegistry::AddCheatCodeButtonWithInput(std::string buttonText, Action onClick,
                                                                        std::vector<InputParam> inputParams)
{
    const Entry entry = AddCheatCode(CheatCodeType::ButtonWithInputText, std::move(buttonText));
    entry->inputParams = std::move(inputParams);
    entry->action.Add(std::move(onClick));
    return entry;
}

CheatCodeRegistry::Entry CheatCodeRegistry::AddCheatCodeButtonWithDropdown(std::string buttonText, Action onClick,
                                                                           std::vector<std::string> options,
                                                                           int defaultValue)
{
    const Entry entry = AddCheatCode(CheatCodeType::ButtonWithDropdown, std::move(buttonText));
    entry->dropdownParam.options = std::move(options);
    // The value must be an index into the options: with three of them 0 to 2 are valid, and for
    // others selected() throws std::out_of_range.
    entry->dropdownParam.value = defaultValue;
    entry->action.Add(std::move(onClick));
    return entry;
}

CheatCodeRegistry::Entry CheatCodeRegistry::GetCheatCodeParam(std::string_view buttonText) const
{
    // Compares the current text, so a switch is found as "NoAds: True" only while it is on. Folded
    // entries are not in this list and give null.
    const auto found = std::ranges::find(m_CheatCodeParamList, buttonText, &CheatCodeParam::buttonText);
    return found == m_CheatCodeParamList.end() ? nullptr : *found;
}

void CheatCodeRegistry::RemoveCheatCodeButtonByName(std::string buttonText)
{
    // The name is a copy, so a caller may pass an entry's own buttonText and the text outlives
    // that entry.
    std::erase_if(m_CheatCodeParamList, [&](const Entry& entry) { return entry->buttonText == buttonText; });
}

bool CheatCodeRegistry::ToggleClassParam(const std::string& className)
{
    std::vector<Entry>& folded = dictionaryCheatCodeFromObject[className];
    if (!folded.empty())
    {
        // The exchange leaves the folded list empty, which marks the class as shown. The entries
        // come back at the end of the panel.
        std::ranges::copy(std::exchange(folded, {}), std::back_inserter(m_CheatCodeParamList));
        return true;
    }
    // The slash belongs to the prefix: "Shop" folds "Shop/price", but neither "ShopOffer/price"
    // nor its own "Toggle Shop Params".
    const auto isField = [&](const Entry& entry) { return entry->buttonText.starts_with(className + "/"); };
    // Copied before they are erased, so the map still owns the entries once the list lets go of
    // them.
    std::ranges::copy_if(m_CheatCodeParamList, std::back_inserter(folded), isField);
    std::erase_if(m_CheatCodeParamList, isField);
    return false;
}

void CheatCodeRegistry::AddFoldEntry(const std::string& className)
{
    const std::string label = "Toggle " + className + " Params";
    // Builds on the captured label, not on the entry's text, or each press would append another ":
    // True" or ": False".
    const auto fold = [=, this](CheatCodeParam& entry) {
        entry.buttonText = SwitchLabel(label, ToggleClassParam(className));
    };
    AddCheatCodeButton(label, {this, fold});
}

template <class Field>
void CheatCodeRegistry::AddFieldEntry(std::string label, std::shared_ptr<Field> field, std::function<void()> onChange)
{
    const auto change = [=](CheatCodeParam& entry) {
        if constexpr (std::is_same_v<Field, bool>)
            entry.buttonText = SwitchLabel(label, *field = !*field);
        else if constexpr (std::is_same_v<Field, std::string>)
            *field = entry.inputParams.at(0).value;
        else
            *field = entry.inputParams.at(0).As<Field>();
        // Runs after the field is written. Text that As refuses throws earlier, so the field keeps
        // its value and the callback is not run.
        if (onChange)
            onChange();
    };
    // The entry shows the field's value at this moment and does not follow changes made elsewhere.
    if constexpr (std::is_same_v<Field, bool>)
        AddCheatCodeButton(SwitchLabel(label, *field), {this, change});
    else
        AddCheatCodeButtonWithInput(label, {this, change}, {InputParam(*field)});
}

using OnChange = std::function<void()>;
// AddCheatCodeFromObject calls this template from other translation units, so each type in its
// Editable list needs a line here to link.
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<bool>, OnChange);
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<int>, OnChange);
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<std::int64_t>, OnChange);
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<float>, OnChange);
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<double>, OnChange);
template void CheatCodeRegistry::AddFieldEntry(std::string, std::shared_ptr<std::string>, OnChange);

} // namespace Vexlo
