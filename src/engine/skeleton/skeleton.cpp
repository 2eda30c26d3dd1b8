/*
 * Plays one animation over shared skeleton data and works out what to draw. Step only moves the
 * clock and reports the end of a round; Pose computes everything anew from the setup values, the
 * current time and the skin, so no error builds up between frames. Bones and slots are looked up
 * by name without a check, which relies on the rules in SkeletonData::Validate.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

struct BonePose
{
    Vec2 position;
    float rotation;
    Vec2 scale;
    float alpha = 1.f;
    Mat4 matrix{1.f};
};

template <class Named>
const Named& Find(const std::vector<Named>& entries, std::string_view name, std::string_view kind)
{
    const int index = IndexOfName(entries, name);
    if (index < 0)
        throw std::invalid_argument(fmt::format("The skeleton has no {} \"{}\"", kind, name));
    return entries[index];
}

void Apply(BoneProperty property, float value, BonePose& pose)
{
    switch (property)
    {
    case BoneProperty::X:
        pose.position.x += value;
        break;
    case BoneProperty::Y:
        pose.position.y += value;
        break;
    case BoneProperty::Rotation:
        pose.rotation += value;
        break;
    case BoneProperty::Scale:
        pose.scale *= value;
        break;
    case BoneProperty::ScaleX:
        pose.scale.x *= value;
        break;
    case BoneProperty::ScaleY:
        pose.scale.y *= value;
        break;
    case BoneProperty::Alpha:
        pose.alpha *= value;
        break;
    }
}

// Parents come first in the list, so one pass carries them into their children.
void Inherit(const std::vector<BoneData>& bones, std::vector<BonePose>& poses)
{
    for (size_t i = 0; i < bones.size(); ++i)
    {
        BonePose& pose = poses[i];
        // The matrix is the bone's own at first, with a flat depth scale of 1; the parent's matrix
        // must go on the left to carry it along.
        pose.matrix = Compose({pose.position, 0.f}, AngleAxis(pose.rotation, kForward), {pose.scale, 1.f});
        if (bones[i].parent.empty())
            continue;
        const BonePose& parent = poses[IndexOfName(bones, bones[i].parent)];
        pose.matrix = parent.matrix * pose.matrix;
        pose.alpha *= parent.alpha;
    }
}

std::vector<BonePose> PoseBones(const std::vector<BoneData>& bones, const AnimationData* animation, float time)
{
    std::vector<BonePose> poses;
    for (const BoneData& bone : bones)
        poses.push_back({bone.position, bone.rotation, bone.scale});
    // Timelines for the same property add up: two on X with values 3 and 4 shift the bone by 7.
    // All must be applied before Inherit, which fixes the matrices.
    if (animation)
        for (const TimelineData& timeline : animation->timelines)
            Apply(timeline.property, timeline.ValueAt(time), poses[IndexOfName(bones, timeline.bone)]);
    Inherit(bones, poses);
    return poses;
}

} // namespace

void Skeleton::SetSkin(std::string_view name)
{
    m_Skin = &Find(m_Data->skins, name, "skin");
}

void Skeleton::Play(std::string_view name, bool loop, std::function<void()> onComplete)
{
    // An unknown name throws here, before any other member changes, so the old animation plays on.
    m_Animation = &Find(m_Data->animations, name, "animation");
    m_OnComplete = std::move(onComplete);
    m_Time = 0.f;
    m_Loops = loop;
    m_IsPlaying = true;
}

void Skeleton::Step(float deltaTime)
{
    if (!m_IsPlaying)
        return;
    m_Time += deltaTime;
    if (m_Time < m_Animation->duration)
        return;

    // With a duration of 2, a time of 5 becomes 1 when looping, and the callback runs once
    // although two rounds have passed. The clock is settled before the callback, or a Play inside
    // it would be overwritten.
    m_Time = m_Loops ? std::fmod(m_Time, m_Animation->duration) : m_Animation->duration;
    m_IsPlaying = m_Loops;
    // A copy, because the callback often plays the next animation.
    if (const std::function<void()> onComplete = m_OnComplete)
        onComplete();
}

std::vector<PosedSlot> Skeleton::Pose() const
{
    const std::vector<BonePose> bones = PoseBones(m_Data->bones, m_Animation, m_Time);
    std::vector<PosedSlot> posed;
    for (const SlotData& slot : m_Data->slots)
    {
        const BonePose& bone = bones[IndexOfName(m_Data->bones, slot.bone)];
        const std::string_view sprite = SpriteOf(slot);
        // Bone alpha already includes the parents', so hiding one bone also drops the slots on its
        // descendants.
        if (!sprite.empty() && bone.alpha > 0.f)
            posed.push_back({sprite, glm::translate(bone.matrix, Vec3(slot.offset, 0.f)),
                             slot.color.WithAlpha(slot.color.a * bone.alpha)});
    }
    return posed;
}

// The view points into the shared data, so it must not outlive that. An attachment with an empty
// sprite hides the slot, since the setup picture is used only when no attachment matches.
std::string_view Skeleton::SpriteOf(const SlotData& slot) const
{
    if (m_Skin)
        for (const AttachmentData& attachment : m_Skin->attachments)
            if (attachment.slot == slot.name)
                return attachment.sprite;
    return slot.sprite;
}

} // namespace Engine
