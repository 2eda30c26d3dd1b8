#include "engine/tween/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

// Without this, a tween of a whole number of frames could last one more.
constexpr float kRoundingSeconds = 1e-5f;
constexpr int kMostRounds = std::numeric_limits<int>::max();

} // namespace

float Animation::totalLength() const
{
    if (settings.loops == kLoopForever)
        return std::numeric_limits<float>::infinity();
    return settings.delay + length() * static_cast<float>(settings.loops);
}

void Animation::Advance(float seconds)
{
    m_Elapsed += seconds;
    // An endless loop forgets its past rounds, or hours of them would use up a float's precision.
    // Two at a time, so that a yoyo keeps its direction.
    if (settings.loops == kLoopForever && m_Loop >= 2)
    {
        const int forgotten = m_Loop - m_Loop % 2;
        m_Elapsed -= length() * static_cast<float>(forgotten);
        m_Loop -= forgotten;
    }
    Seek(m_Elapsed + kRoundingSeconds);
}

void Animation::Seek(float time)
{
    if (!isAlive() || (!m_HasStarted && time < settings.delay))
        return;
    if (!m_HasStarted)
    {
        m_HasStarted = true;
        Begin();
        Call(settings.onStart);
    }

    const bool isAtEnd = time >= totalLength();
    const float rounds = length() > 0.f ? std::max(time - settings.delay, 0.f) / length() : 0.f;
    const int lastLoop = settings.loops == kLoopForever ? kMostRounds : settings.loops - 1;
    const int loop = isAtEnd ? lastLoop : static_cast<int>(std::min<double>(rounds, lastLoop));
    EnterLoop(loop);
    if (isAlive())
        Apply(Progress(loop, isAtEnd ? 1.f : rounds - static_cast<float>(loop)));
    Call(settings.onUpdate);
    SetAtEnd(isAtEnd);
}

// A frame rarely falls on the end of a round, yet a sequence must play its last entries before it starts over.
void Animation::EnterLoop(int loop)
{
    if (loop > m_Loop && isAlive())
    {
        Apply(Progress(m_Loop, 1.f));
        if (settings.loopType == LoopType::Restart && isAlive())
            Rewind();
    }
    m_Loop = loop;
}

float Animation::Progress(int loop, float fraction) const
{
    const bool isBackwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    return Evaluate(settings.ease, isBackwards ? 1.f - fraction : fraction);
}

void Animation::SetAtEnd(bool isAtEnd)
{
    const bool hasArrived = isAtEnd && !m_IsAtEnd && isAlive();
    m_IsAtEnd = isAtEnd && (m_IsAtEnd || hasArrived);
    if (!hasArrived)
        return;
    // Dead before the callback, which may well ask whether its id is still in use.
    if (!m_IsNested)
        Kill();
    if (settings.onComplete)
        settings.onComplete();
}

void Animation::Call(const std::function<void()>& callback) const
{
    if (callback && isAlive())
        callback();
}

} // namespace Engine
