#pragma once

#include "engine/tween/animation.h"

#include <memory>
#include <vector>

namespace Engine
{

// Plays other animations, each from its own start time.
class SequenceAnimation final : public Animation
{
public:
    explicit SequenceAnimation(TweenOwner owner);
    // However the sequence ended, its entries end with it.
    ~SequenceAnimation() override { Kill(); }

    // Fails once the sequence runs, and for an animation that runs, is in a sequence already or never ends.
    void Insert(float start, std::shared_ptr<Animation> animation);
    void Append(std::shared_ptr<Animation> animation);
    void Join(std::shared_ptr<Animation> animation);

    void Kill() override;

protected:
    float length() const override { return m_Length; }
    void Apply(float progress) override;
    void Rewind() override;

private:
    struct Entry
    {
        float start;
        float end;
        std::shared_ptr<Animation> animation;
    };

    void PlayForwardsTo(float time);
    void PlayBackwardsTo(float time);

    std::vector<Entry> m_Entries; // by start time, then in the order added
    float m_Length = 0.f;
    float m_LastAppended = 0.f; // start time
    float m_Time = 0.f;
};

} // namespace Engine
