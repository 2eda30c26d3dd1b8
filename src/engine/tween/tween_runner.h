#pragma once

#include "engine/tween/animation.h"

#include <memory>
#include <vector>

namespace Engine
{

// Owns every tween and advances them once a frame, in the order they were made. Killing only marks a tween and
// new ones wait for the next frame, so a callback may do either.
class TweenRunner
{
public:
    using Filter = std::function<bool(const Animation&)>;

    static TweenRunner& Get();

    std::shared_ptr<Animation> Add(std::shared_ptr<Animation> animation);
    void Reserve(size_t count) { m_Animations.reserve(count); }
    void Update();
    void Discard() { m_Animations.clear(); }

    // Both look at living tweens only. `Kill` tells how many it ended.
    int Count(const Filter& matches) const;
    int Kill(const Filter& matches);

private:
    std::vector<std::shared_ptr<Animation>> m_Animations;
};

} // namespace Engine
