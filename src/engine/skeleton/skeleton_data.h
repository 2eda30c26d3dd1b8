#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/records/record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// Lengths are canvas units with y up; angles are degrees, anticlockwise.
struct BoneData
{
    std::string name;
    std::string parent; // an earlier bone, or empty
    Vec2 position{0.f};
    float rotation = 0.f;
    Vec2 scale{1.f};
    RECORD(BoneData, name, parent, position, rotation, scale)
};

// A place on a bone for one picture. Slots are drawn in the order of their list.
struct SlotData
{
    std::string name; // needed only where a skin fills the slot
    std::string bone;
    std::string sprite; // empty shows nothing
    Vec2 offset{0.f};   // from the bone to the picture's centre
    Color color;
    RECORD(SlotData, name, bone, sprite, offset, color)
};

struct AttachmentData
{
    std::string slot;
    std::string sprite;
    RECORD(AttachmentData, slot, sprite)
};

// Other pictures for some of the slots.
struct SkinData
{
    std::string name;
    std::vector<AttachmentData> attachments;
    RECORD(SkinData, name, attachments)
};

// Moves and turns add to the setup pose; scales and alpha multiply it. Child bones inherit all of them.
enum class BoneProperty
{
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Alpha,
};
ENUM_NAMES(BoneProperty, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha)

struct TimelineData
{
    std::string bone;
    BoneProperty property = BoneProperty::X;
    std::vector<Vec2> keys; // [seconds, value], in order of time
    bool linear = false;    // otherwise the value slows to a stop at each key
    RECORD(TimelineData, bone, property, keys, linear)

    float ValueAt(float time) const;
};

struct AnimationData
{
    std::string name;
    float duration = 1.f; // seconds
    std::vector<TimelineData> timelines;
    RECORD(AnimationData, name, duration, timelines)
};

// A cut-out figure, as its JSON file describes it.
struct SkeletonData
{
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;
    RECORD(SkeletonData, bones, slots, skins, animations)

    // "mascot/mascot" reads art/mascot/mascot.json.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);

    void Validate() const;
};

// The index of the entry with that name, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& entries, std::string_view name)
{
    const auto found = std::ranges::find(entries, name, &Named::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace Engine
