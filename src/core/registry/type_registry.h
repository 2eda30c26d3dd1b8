#pragma once

#include "core/prelude.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vexlo
{

// One object for each type: what `Controllers` and `Pool` have in common. A component stays the scene's and
// drops out when it is destroyed; a record is owned.
class TypeRegistry
{
public:
    // `address` is the component seen as `type`.
    void SetComponent(std::type_index type, Component* component, void* address);
    void SetRecord(std::type_index type, std::shared_ptr<void> record);
    void Clear();

    // Null when there is none.
    void* Find(std::type_index type) const;
    std::shared_ptr<void> FindRecord(std::type_index type) const;

private:
    struct Entry
    {
        Ref<Component> component;
        void* address = nullptr;
        std::shared_ptr<void> record;
    };

    std::unordered_map<std::type_index, Entry> m_Dict;
    // Replaced records live on until the run ends, so that a reference in a caller's hands stays good.
    std::vector<std::shared_ptr<void>> m_EveryRecord;
};

[[noreturn]] void ThrowNotRegistered(const std::type_info& type);

} // namespace Vexlo
