#pragma once

#include "core/lifecycle/controller.h"
#include "engine/records/record.h"
#include "engine/scene/template.h"

namespace Vexlo
{

enum class EffectType
{
    Gold,
};
ENUM_NAMES(EffectType, Gold)

// Flies a reward's icons to its counter, above all screens.
class EffectGroup final : public Group
{
public:
    Ref<SceneObject> parent;
    std::vector<Template> effectPrefabs; // one for each type
    float spawnRadius = 154.f;           // canvas units that the burst spreads
    float timeFly = 0.5f;                // seconds for one icon's way

    // The counter moves, and `onFinish` runs, when the first icon lands. A new flight cuts off the one under way,
    // whose `onFinish` then never runs. `ShowEffect` credits the amount at once.
    void ShowEffect(EffectType type, int amount, Vec3 from, Vec3 to, std::function<void()> onFinish = {});
    void ShowEffectOnly(EffectType type, Vec3 from, Vec3 to, std::function<void()> onFinish = {});
    void OnFinishEffect(EffectType type);

    void OnStart() override;

private:
    std::map<EffectType, std::vector<Ref<SceneObject>>> m_ListEffect;
    std::map<EffectType, std::string> m_TweenIDs;
};

// With the coin and confetti groups beside it.
EffectGroup& BuildEffectGroup(SceneObject& parent);

} // namespace Vexlo
