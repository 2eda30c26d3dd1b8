#pragma once

#include "engine/routines/routine.h"
#include "engine/tween/animation.h"

#include <memory>

namespace Engine
{

// Refers to a tween or a sequence. Dropping the handle does not stop it, and a handle to one that has ended,
// like a default one, does nothing.
class TweenHandle
{
public:
    TweenHandle() = default;

    bool isRunning() const;
    // Stops where it is; `OnComplete` is not called.
    void Kill();

    // Waits until it has completed or been killed.
    Wait operator co_await() const;

protected:
    // Hands the animation to the frame loop.
    explicit TweenHandle(std::shared_ptr<Animation> animation);

    // Null once it has ended.
    std::shared_ptr<Animation> animation() const;

private:
    friend class Sequence;

    std::weak_ptr<Animation> m_Animation;
};

// The settings that tweens and sequences share. Chain them on at once, and before adding to a sequence.
template <class Self>
class TweenOptions : public TweenHandle
{
public:
    // OutQuad by default; Linear for a sequence, whose ease bends the time of all its entries.
    Self SetEase(Ease ease) { return Set(&AnimationSettings::ease, ease); }
    // Start values are read when the delay is over.
    Self SetDelay(float seconds) { return Set(&AnimationSettings::delay, seconds); }
    // `count` rounds in all, or kLoopForever.
    Self SetLoops(int count, LoopType type = LoopType::Restart)
    {
        Set(&AnimationSettings::loops, count < 0 ? kLoopForever : std::max(count, 1));
        return Set(&AnimationSettings::loopType, type);
    }
    // Runs on whatever the time scale is. An entry of a sequence follows the sequence's clock.
    Self Unscaled() { return Set(&AnimationSettings::isUnscaled, true); }
    // The name for `Tween::Kill`; many tweens may share one.
    Self Id(std::string id) { return Set(&AnimationSettings::id, std::move(id)); }

    Self OnStart(std::function<void()> callback) { return Set(&AnimationSettings::onStart, std::move(callback)); }
    Self OnUpdate(std::function<void()> callback) { return Set(&AnimationSettings::onUpdate, std::move(callback)); }
    Self OnComplete(std::function<void()> callback) { return Set(&AnimationSettings::onComplete, std::move(callback)); }

protected:
    using TweenHandle::TweenHandle;

private:
    template <class T>
    Self Set(T AnimationSettings::* setting, T value)
    {
        if (const auto running = animation())
            running->settings.*setting = std::move(value);
        return static_cast<Self&>(*this);
    }
};

} // namespace Engine
