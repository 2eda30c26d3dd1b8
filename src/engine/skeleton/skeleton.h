#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <functional>

namespace Engine
{

// One slot's picture, placed in the skeleton's own space.
struct PosedSlot
{
    std::string_view sprite;
    Mat4 matrix;
    Color color;
};

// One figure: its skin, the animation it plays and the pose that follows from them. It draws nothing.
class Skeleton
{
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {}

    // Slots that the skin does not name go back to their setup picture. An unknown name throws.
    void SetSkin(std::string_view name);
    std::string_view skin() const { return m_Skin ? m_Skin->name : std::string_view(); }

    // Replaces the animation under way, whose callback is dropped. `onComplete` runs at the end of every round.
    // An animation that does not loop holds its last pose. An unknown name throws.
    void Play(std::string_view name, bool loop, std::function<void()> onComplete = {});
    std::string_view animation() const { return m_Animation ? m_Animation->name : std::string_view(); }

    void Step(float deltaTime);

    // Back to front, without the slots that show nothing.
    std::vector<PosedSlot> Pose() const;

private:
    std::string_view SpriteOf(const SlotData& slot) const;

    std::shared_ptr<const SkeletonData> m_Data;
    const SkinData* m_Skin = nullptr;
    const AnimationData* m_Animation = nullptr;
    std::function<void()> m_OnComplete;
    float m_Time = 0.f;
    bool m_Loops = false;
    bool m_IsPlaying = false;
};

} // namespace Engine
