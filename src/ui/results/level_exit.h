#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// A way out of a level, which may lead through an interstitial. It can be taken once until it is opened again, so
// that a second tap while the ad is pending does nothing.
class LevelExit
{
public:
    void Open() { m_IsTaken = false; }
    bool isTaken() const { return m_IsTaken; }

    // `position` is what an interstitial shown here is reported as.
    void Take(std::string_view position, std::function<void()> continuation);

private:
    bool m_IsTaken = false;
};

} // namespace Vexlo
