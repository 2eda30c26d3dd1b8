/*
 * Steps the game's tweens from one list that belongs to the current run. Update gives each tween
 * that is not nested its share of time, then drops the dead ones in one sweep; Count and Kill go
 * through the same list and leave its length alone.
 */
#include "engine/tween/tween_runner.h"

#include "engine/loop/time.h"
#include "platform/log.h"
#include "platform/run_state.h"

#include <algorithm>

namespace Engine
{

TweenRunner& TweenRunner::Get()
{
    return Platform::RunState<TweenRunner>();
}

std::shared_ptr<Animation> TweenRunner::Add(std::shared_ptr<Animation> animation)
{
    return m_Animations.emplace_back(std::move(animation));
}

void TweenRunner::Update()
{
    // A callback may add tweens and so move the vector's storage, which would break iterators. The
    // count is taken first and each tween is reached by index.
    for (size_t i = 0, count = m_Animations.size(); i < count; ++i)
    {
        Animation& animation = *m_Animations[i];
        if (animation.isNested())
            continue;
        const float seconds = animation.settings.isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // A tween whose step fails is ended, so that it does not fail again in every frame.
        if (!Platform::Log::Guarded([&] { animation.Advance(seconds); }))
            animation.Kill();
    }
    std::erase_if(m_Animations, [](const auto& animation) { return !animation->isAlive(); });
}

int TweenRunner::Count(const Filter& matches) const
{
    const auto isCounted = [&](const auto& animation) { return animation->isAlive() && matches(*animation); };
    return static_cast<int>(std::ranges::count_if(m_Animations, isCounted));
}

int TweenRunner::Kill(const Filter& matches)
{
    int killed = 0;
    for (const auto& animation : m_Animations)
    {
        if (!animation->isAlive() || !matches(*animation))
            continue;
        animation->Kill();
        ++killed;
    }
    return killed;
}

} // namespace Engine
