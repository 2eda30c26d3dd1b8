#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform
{

// The named values of an analytics event, in the order in which they were first set.
class AnalyticParams
{
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    struct Entry
    {
        std::string name;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    AnalyticParams() = default;
    AnalyticParams(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    void Set(std::string_view name, Value value);
    void SetAll(const AnalyticParams& other);
    AnalyticParams With(const AnalyticParams& other) const;
    const Value* Find(std::string_view name) const;

    // The value, when it is there and has that type.
    template <typename T>
    const T* FindAs(std::string_view name) const
    {
        return std::get_if<T>(Find(name));
    }

    std::string ToJsonText() const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    bool operator==(const AnalyticParams&) const = default;

private:
    std::vector<Entry> m_Entries;
};

} // namespace Platform
