#pragma once

#include "engine/base/ref.h"
#include "engine/tween/ease.h"

#include <functional>
#include <string>

namespace Engine
{

enum class LoopType
{
    Restart, // every round goes from the start to the end
    Yoyo,    // every other round goes backwards
};

inline constexpr int kLoopForever = -1;

// Usually a component or a scene object. A tween ends silently when its owner is gone.
using TweenOwner = Ref<const Trackable>;

// What game code sets through a `Tween` or a `Sequence` before it first runs.
struct AnimationSettings
{
    std::string id;
    Ease ease = Ease::OutQuad;
    float delay = 0.f; // seconds
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// The running side of a tween or a sequence: turns elapsed time into progress, and calls the callbacks.
class Animation
{
public:
    explicit Animation(TweenOwner owner) : m_Owner(std::move(owner)) {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    AnimationSettings settings;

    bool isAlive() const { return !m_IsKilled && m_Owner; }
    bool hasStarted() const { return m_HasStarted; }
    bool isAtEnd() const { return m_IsAtEnd; }
    bool isNested() const { return m_IsNested; }
    const TweenOwner& owner() const { return m_Owner; }

    // Seconds with the delay and all loops; infinite for an endless loop.
    float totalLength() const;

    // Plays on by `seconds`, and dies on reaching the end.
    void Advance(float seconds);
    // Shows the state at `time`, which may lie before the last one. For the sequence that holds this animation.
    void Seek(float time);
    // From now on a sequence drives this animation instead of the frame loop.
    void Nest() { m_IsNested = true; }
    virtual void Kill() { m_IsKilled = true; }

protected:
    // Seconds of one loop.
    virtual float length() const = 0;
    // Once, when the delay is over: the moment to read start values.
    virtual void Begin() {}
    // `progress` is eased: 0 at the start, 1 at the end, and possibly beyond in between.
    virtual void Apply(float progress) = 0;
    virtual void Rewind() {}

private:
    void EnterLoop(int loop);
    float Progress(int loop, float fraction) const;
    void SetAtEnd(bool isAtEnd);
    void Call(const std::function<void()>& callback) const;

    TweenOwner m_Owner;
    float m_Elapsed = 0.f;
    int m_Loop = 0;
    bool m_HasStarted = false;
    bool m_IsAtEnd = false;
    bool m_IsKilled = false;
    bool m_IsNested = false;
};

} // namespace Engine
