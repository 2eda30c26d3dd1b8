#pragma once

#include "core/lifecycle/controller.h"
#include "core/save/data_controller.h"

namespace Vexlo
{

// What the controllers of the progression features share: a saved record and testers' entries, both set up as soon
// as the feature's switch is on, be that at the start or later in the run.
class ProgressController : public FeatureController, public IEventStart
{
public:
    void BehaviourStart() override;
    void OnUpdate() override { SetUpIfSwitchedOn(); }

protected:
    virtual bool IsSwitchedOn() const = 0;
    virtual void InitData() = 0;
    virtual void AddCheatCode() {}

    // The record, loaded first if the switch came on in this very frame. Throws for a feature that was never on.
    template <class Record>
    Record& Loaded(const std::shared_ptr<Record>& record)
    {
        SetUpIfSwitchedOn();
        if (!record)
            ThrowNotRegistered(typeid(Record));
        return *record;
    }

    // Loads the record, shares it through `Pool` and has it written with every save.
    template <class Record>
    static std::shared_ptr<Record> LoadRecord(std::string_view key)
    {
        const auto record = dataController().LoadData<Record>(key);
        Pool::Set(record);
        dataController().SetAutoSaveObject(key, record);
        return record;
    }

    // A testers' entry that raises its number on the feature bus.
    void AddNumberEntry(std::string label, int preset, std::string_view eventName);

private:
    void SetUpIfSwitchedOn();

    bool m_HasStarted = false;
    bool m_IsSetUp = false;
};

} // namespace Vexlo
