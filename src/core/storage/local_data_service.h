#pragma once

#include "core/storage/data_service.h"

namespace Vexlo
{

// What the stores that live in the platform's settings have in common: a switch is the integer 1 or 0,
// and there is never anything to load.
class LocalDataService : public IDataService
{
public:
    using IDataService::IDataService;

    void SetBool(std::string_view key, bool value) final;
    bool GetBool(std::string_view key, bool defaultValue) const final;
    bool Save() final;
    void Load(std::function<void(bool)>) final {}
};

} // namespace Vexlo
