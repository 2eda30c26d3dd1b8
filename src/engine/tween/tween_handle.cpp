/*
 * Refers to an animation weakly and asks on each use whether it still lives.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_runner.h"

namespace Engine
{

TweenHandle::TweenHandle(std::shared_ptr<Animation> animation)
    : m_Animation(TweenRunner::Get().Add(std::move(animation)))
{}

bool TweenHandle::isRunning() const
{
    return animation() != nullptr;
}

void TweenHandle::Kill()
{
    if (const auto running = animation())
        running->Kill();
}

Wait TweenHandle::operator co_await() const
{
    // The copied handle is weak as well, so waiting does not prolong the animation.
    return Until([handle = *this] { return !handle.isRunning(); });
}

std::shared_ptr<Animation> TweenHandle::animation() const
{
    std::shared_ptr<Animation> animation = m_Animation.lock();
    // Someone else may still hold a killed animation, so a successful lock is not enough.
    return animation && animation->isAlive() ? animation : nullptr;
}

} // namespace Engine
