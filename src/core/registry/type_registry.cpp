/*
 * Maps each type to one object, either a watched component or an owned record, and replaces the
 * entry when the type is set again. Lookups go by the exact type, so an object filed under a
 * derived class is not found under its base.
 */
#include "core/registry/type_registry.h"

#include "engine/base/type_name.h"

namespace Vexlo
{

void TypeRegistry::SetComponent(std::type_index type, Component* component, void* address)
{
    m_Dict[type] = {component, address};
}

void TypeRegistry::SetRecord(std::type_index type, std::shared_ptr<void> record)
{
    // Records are compared by pointer, so setting the same one again does not add a second copy.
    if (std::ranges::find(m_EveryRecord, record) == m_EveryRecord.end())
        m_EveryRecord.push_back(record);
    m_Dict[type] = {nullptr, record.get(), record};
}

void TypeRegistry::Clear()
{
    // `m_EveryRecord` is left alone, so references to cleared records still hold.
    m_Dict.clear();
}

void* TypeRegistry::Find(std::type_index type) const
{
    const auto found = m_Dict.find(type);
    // The raw address outlives a destroyed component, so the entry counts only while its reference
    // or record is set.
    const bool isThere = found != m_Dict.end() && (found->second.component || found->second.record);
    return isThere ? found->second.address : nullptr;
}

std::shared_ptr<void> TypeRegistry::FindRecord(std::type_index type) const
{
    const auto found = m_Dict.find(type);
    return found == m_Dict.end() ? nullptr : found->second.record;
}

void ThrowNotRegistered(const std::type_info& type)
{
    throw std::logic_error(TypeName(type) + " is not registered");
}

} // namespace Vexlo
