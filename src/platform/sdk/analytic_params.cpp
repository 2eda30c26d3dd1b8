/*
 * Keeps named values in a vector searched from the front, so that order survives into the JSON.
 */
#include "platform/sdk/analytic_params.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform
{

void AnalyticParams::Set(std::string_view name, Value value)
{
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    // A name that is already there keeps its place and only changes value.
    if (entry != m_Entries.end())
        entry->value = std::move(value);
    else
        m_Entries.push_back({std::string(name), std::move(value)});
}

void AnalyticParams::SetAll(const AnalyticParams& other)
{
    for (const auto& [name, value] : other)
        Set(name, value);
}

AnalyticParams AnalyticParams::With(const AnalyticParams& other) const
{
    // On a shared name the other side wins: a=1, b=2 with b=3, c=4 gives a=1, b=3, c=4.
    AnalyticParams joined = *this;
    joined.SetAll(other);
    return joined;
}

const AnalyticParams::Value* AnalyticParams::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    return entry == m_Entries.end() ? nullptr : &entry->value;
}

std::string AnalyticParams::ToJsonText() const
{
    using Json = nlohmann::ordered_json;
    Json object = Json::object();
    for (const auto& [name, value] : m_Entries)
        object[name] = std::visit([](const auto& held) { return Json(held); }, value);
    // Writes a single line, and replaces invalid UTF-8 instead of throwing.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Platform
