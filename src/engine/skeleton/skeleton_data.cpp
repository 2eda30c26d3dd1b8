/*
 * Loads skeleton data, checks that its parts fit together, and reads values off its timelines.
 * Validate secures what posing takes for granted: bone names that resolve, parents ahead of their
 * children, and keys that are present and sorted.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/records/asset.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

template <class Named>
void RequireName(const std::vector<Named>& entries, std::string_view name, std::string_view field)
{
    Require(IndexOfName(entries, name) >= 0, field, fmt::format("names \"{}\", which does not exist", name));
}

void ValidateAnimation(const AnimationData& animation, const std::vector<BoneData>& bones)
{
    // A looping animation divides its time by the duration, so zero cannot be allowed.
    Require(animation.duration > 0.f, "animations", fmt::format("\"{}\" must last a while", animation.name));
    for (const TimelineData& timeline : animation.timelines)
    {
        RequireName(bones, timeline.bone, "animations");
        const bool isInOrder = std::ranges::is_sorted(timeline.keys, {}, [](const Vec2& key) { return key.x; });
        Require(!timeline.keys.empty() && isInOrder, "animations",
                fmt::format("\"{}\" needs keys in order of time for \"{}\"", animation.name, timeline.bone));
    }
}

} // namespace

float TimelineData::ValueAt(float time) const
{
    // Picks the first key strictly later, so the gap to the previous one is never zero; of two
    // keys at the same time, the second wins from that moment on. Keys (0, 10) and (2, 20) at 0.5
    // give progress 0.25: 12.5 if linear, about 11.56 if smoothed.
    const auto next = std::ranges::find_if(keys, [time](const Vec2& key) { return key.x > time; });
    if (next == keys.begin())
        return keys.front().y;
    if (next == keys.end())
        return keys.back().y;

    const Vec2& previous = *(next - 1);
    const float progress = InverseLerp(previous.x, next->x, time);
    return Lerp(previous.y, next->y, linear ? progress : glm::smoothstep(0.f, 1.f, progress));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name)
{
    return std::make_shared<SkeletonData>(LoadAsset<SkeletonData>(fmt::format("art/{}.json", name)));
}

void SkeletonData::Validate() const
{
    for (int i = 0; i < std::ssize(bones); ++i)
    {
        const int parent = IndexOfName(bones, bones[i].parent);
        // Requiring a smaller index also rules out cycles and a bone that is its own parent.
        Require(bones[i].parent.empty() || (parent >= 0 && parent < i), "bones",
                fmt::format("\"{}\" must come after its parent", bones[i].name));
    }
    for (const SlotData& slot : slots)
        RequireName(bones, slot.bone, "slots");
    for (const SkinData& skin : skins)
        for (const AttachmentData& attachment : skin.attachments)
            RequireName(slots, attachment.slot, "skins");
    for (const AnimationData& animation : animations)
        ValidateAnimation(animation, bones);
}

} // namespace Engine
