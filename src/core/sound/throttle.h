#pragma once

#include <algorithm>

namespace Vexlo
{

// Lets one request through, then drops the rest for a while.
class Throttle
{
public:
    bool TryPass(float closedSeconds)
    {
        if (m_CurrentTime > 0.f)
            return false;
        m_CurrentTime = closedSeconds;
        return true;
    }

    void CountDown(float seconds) { m_CurrentTime = std::max(m_CurrentTime - seconds, 0.f); }

private:
    float m_CurrentTime = 0.f;
};

} // namespace Vexlo
