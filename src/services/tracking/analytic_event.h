#pragma once

#include "core/services/interfaces/analytic_service.h"

namespace Vexlo::TrackingEvent
{

// An event for `services().PushEvent`. Its parameters are read at the push, not when it is built.
class AnalyticEvent
{
public:
    virtual ~AnalyticEvent() = default;

    virtual std::string Name() const { return "EVENT"; }
    virtual float GetValue() const { return 1.f; }
    virtual AnalyticParams GetParams() const { return {}; }

protected:
    AnalyticEvent() = default;
};

// The testers' panel shows its code screen.
class OpenCheat : public AnalyticEvent
{
public:
    std::string Name() const override { return "open_cheat"; }
};

// The testers' panel shows its entries.
class UnlockCheat : public AnalyticEvent
{
public:
    std::string Name() const override { return "unlock_cheat"; }
};

} // namespace Vexlo::TrackingEvent
