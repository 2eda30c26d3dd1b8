#pragma once

#include "core/modules/cheat_code_param.h"
#include "engine/records/reflect.h"
#include "engine/scene/component.h"

#include <map>

namespace Vexlo
{

// The entries of the testers' panel, in the order they are shown. Adding a label again replaces its entry.
//
//     ModuleController::cheatCode().AddCheatCodeButtonWithInput(
//         "Set Speed", {this, [this](CheatCodeParam& entry) { m_Speed = entry.FloatInput(); }}, {m_Speed});
class CheatCodeRegistry : public Engine::Component
{
public:
    // An owner and a callback that takes the entry or nothing.
    using Action = Engine::Listener<CheatCodeParam&>;
    using Entry = std::shared_ptr<CheatCodeParam>;

    Entry AddCheatCode(CheatCodeType type, std::string buttonText);
    Entry AddCheatCodeButton(std::string buttonText, Action onClick);
    Entry AddCheatCodeButtonWithInput(std::string buttonText, Action onClick, std::vector<InputParam> inputParams);
    Entry AddCheatCodeButtonWithDropdown(std::string buttonText, Action onClick, std::vector<std::string> options,
                                         int defaultValue = 0);

    // Null when no entry has that label.
    Entry GetCheatCodeParam(std::string_view buttonText) const;
    void RemoveCheatCodeButtonByName(std::string buttonText);
    // An action may change the list: walk a copy when running them.
    const std::vector<Entry>& entries() const { return m_CheatCodeParamList; }

    // An entry for each switch, number and text of a record, and one that folds them away.
    template <Engine::Record T>
    void AddCheatCodeFromObject(const std::string& className, const std::shared_ptr<T>& classObj,
                                const std::function<void()>& onChange = {});
    // Tells whether the record's entries are now shown.
    bool ToggleClassParam(const std::string& className);

private:
    void AddFoldEntry(const std::string& className);
    // For bool, int, std::int64_t, float, double and std::string.
    template <class Field>
    void AddFieldEntry(std::string label, std::shared_ptr<Field> field, std::function<void()> onChange);

    std::vector<Entry> m_CheatCodeParamList;
    // The entries that are folded away, by class name.
    std::map<std::string, std::vector<Entry>> dictionaryCheatCodeFromObject;
};

template <Engine::Record T>
void CheatCodeRegistry::AddCheatCodeFromObject(const std::string& className, const std::shared_ptr<T>& classObj,
                                               const std::function<void()>& onChange)
{
    using Editable = boost::mp11::mp_list<bool, int, std::int64_t, float, double, std::string>;
    AddFoldEntry(className);
    Engine::ForEachField(*classObj, [&]<class Field>(std::string_view name, Field& field) {
        // The entry keeps the record alive: it may outlast the record's place in the game.
        if constexpr (boost::mp11::mp_contains<Editable, Field>::value)
            AddFieldEntry(className + "/" + std::string(name), std::shared_ptr<Field>(classObj, &field), onChange);
    });
}

} // namespace Vexlo
