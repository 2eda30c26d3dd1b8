#pragma once

#include <string>
#include <string_view>

namespace Vexlo
{

class IDataService;

// How often each analytics event has been pushed since the game was installed.
class EventCountModule
{
public:
    static constexpr std::string_view COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(IDataService& dataService) : m_Data(dataService) {}

    int GetCount(std::string_view eventID) const;
    // Gives the new count.
    int IncreaseCount(std::string_view eventID);
    void ResetCount(std::string_view eventID);
    static std::string GetSaveKey(std::string_view eventID);

private:
    IDataService& m_Data;
};

} // namespace Vexlo
