#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Vexlo
{

// An entry for each event name, made on first use. Entries never move, so one may be added while another is
// being delivered; looking up a known name allocates nothing.
template <class Entry>
struct ByName
{
    Entry& operator[](std::string_view name)
    {
        const auto found = entries.find(name);
        return found != entries.end() ? found->second : entries[std::string(name)];
    }

    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace Vexlo
