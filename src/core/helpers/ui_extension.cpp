#include "core/helpers/ui_extension.h"

namespace Vexlo::UIExtension
{
namespace
{

constexpr float kHiddenScale = 0.1f;
constexpr float kPopSeconds = 0.25f;

Tween ShrinkAway(SceneObject& part, float seconds)
{
    return Tween::Scale(part, kHiddenScale, seconds).OnComplete([&part] { part.SetActive(false); });
}

} // namespace

Sequence DoShowForDuration(SceneObject& part, float time)
{
    part.SetActive(true);
    const std::string id = GetTweenId(part, "DoShowForDuration");
    if (Tween::Kill(id) == 0)
        part.SetLocalScale(kHiddenScale);
    return Sequence(part)
        .Id(id)
        .Append(Tween::Scale(part, 1.f, kPopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(time)
        .Append(ShrinkAway(part, kPopSeconds).SetEase(Ease::InBack));
}

Sequence DoHideForDuration(SceneObject& part, float time)
{
    if (!part.activeSelf())
        return {};
    const std::string id = GetTweenId(part, "DoHideForDuration");
    Tween::Kill(id);
    return Sequence(part).Id(id).Append(ShrinkAway(part, time));
}

std::string GetTweenId(const SceneObject& part, std::string_view prefix)
{
    return fmt::format("{}{}", prefix, part.instanceId());
}

std::string GetSuffixedTweenId(const SceneObject& part, std::string_view suffix)
{
    return fmt::format("{}{}", part.instanceId(), suffix);
}

} // namespace Vexlo::UIExtension
