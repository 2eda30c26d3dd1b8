#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// The kinds of ad that have count and revenue milestones.
enum class RevAdType
{
    BANNER,
    INTER,
    REWARD,
    INTER_N_REWARD
};
ENUM_NAMES(RevAdType, BANNER, INTER, REWARD, INTER_N_REWARD)

// An event that is due each time the total ad revenue passes a multiple of its step. Amounts are US dollars.
struct RevMilestone
{
    RevMilestone() = default;
    RevMilestone(std::string name, float stepSize) : step(stepSize), value(stepSize), eventName(std::move(name)) {}

    // `savedRev` is the total at this milestone's last event.
    void InitRev(float savedRev);
    // When the total has reached the threshold, moves the threshold beyond it.
    bool IsEnoughRev(float revCheck);
    // The amount to report.
    float RaiseRev(float rev, float lastRev) const;

    float step = 0.f;
    float value = 0.f; // The threshold.
    std::string eventName;

    RECORD(RevMilestone, step, value, eventName)

private:
    void MoveBeyond(float revenue);
};

} // namespace Vexlo
