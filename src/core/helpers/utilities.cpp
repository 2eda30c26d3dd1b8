#include "core/helpers/utilities.h"

#include "core/helpers/date_time_helper.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "platform/run_state.h"

#include <map>

namespace Vexlo::Utilities
{
namespace
{

// A running countdown asks for a new value at every frame, so the cache starts afresh when it is full.
constexpr size_t kMostCachedTimes = 256;

constexpr float kRoughMaskAlpha = 0.01f;
constexpr float kSmoothMaskAlpha = 0.002f;

struct CachedTime : std::map<std::pair<float, TimeFormat>, std::string>
{};

std::string FormatCountdown(float seconds, TimeFormat format)
{
    const auto time = Platform::TimeSpan::FromSeconds(seconds);
    const auto wholeMinutes = time.ticks() / Platform::TimeSpan::kTicksPerMinute;
    switch (format)
    {
    case TimeFormat::FullTime:
        return fmt::format("{0:02}h {1:02}' {2:02}''", time.hours(), time.minutes(), time.seconds());
    case TimeFormat::PlainSeconds:
        return fmt::format("{}", seconds);
    case TimeFormat::MinutesSeconds:
        return fmt::format("{0:02}:{1:02}", wholeMinutes, time.seconds());
    case TimeFormat::HoursMinutesSeconds:
        return DateTimeHelper::GetFormattedTimeHMS(time);
    case TimeFormat::SpacedMinutesSeconds:
        return fmt::format("{0:02} : {1:02}", wholeMinutes, time.seconds());
    case TimeFormat::DetailSpacedHoursMinutesSeconds:
        return fmt::format("{0:02}h {1:02}m {2:02}s", time.hours(), time.minutes(), time.seconds());
    }
    throw std::out_of_range("format: Unsupported time format");
}

float InheritedAlpha(const SceneObject& object)
{
    const CanvasGroup* group = object.Get<CanvasGroup>();
    return (group ? group->alpha() : 1.f) * (object.parent() ? InheritedAlpha(*object.parent()) : 1.f);
}

} // namespace

std::string GetCachedCountdownTime(float countdownTime, TimeFormat format)
{
    CachedTime& cache = Platform::RunState<CachedTime>();
    const std::pair key(countdownTime, format);
    if (const auto known = cache.find(key); known != cache.end())
        return known->second;
    if (cache.size() >= kMostCachedTimes)
        cache.clear();
    return cache[key] = FormatCountdown(countdownTime, format);
}

int CachedTimeCount()
{
    return static_cast<int>(Platform::RunState<CachedTime>().size());
}

Vec2 ConvertWorldToRectTransform(const Canvas& canvas, const Camera& camera, const Vec3& worldPosition)
{
    return canvas.rectTransform().ScreenToLocal(camera.WorldToScreenPoint(worldPosition));
}

void Smoothing(const Ref<Graphic>& graphic, float smooth)
{
    if (!graphic)
        return;
    const float alpha = graphic->alpha() * InheritedAlpha(graphic->object());
    const float wanted = Lerp(kRoughMaskAlpha, kSmoothMaskAlpha, std::min(smooth, 1.f));
    const float target = smooth > 0.f && alpha > 0.f ? wanted / alpha : 1.f;
    if (!Approximately(graphic->rendererColor.a, target))
        graphic->rendererColor.a = Clamp01(target);
}

void MoveDirectChildren(const Ref<SceneObject>& source, const Ref<SceneObject>& newParent, bool preserveWorldPosition)
{
    if (!source || !newParent)
        return Log::Error("Source or target parent is null!");
    for (SceneObject* child : source->children())
        child->SetParent(newParent.get(), preserveWorldPosition);
}

void WarnEditorOnly(std::string_view lookUp)
{
    Log::Warning("{} exists only in the editor", lookUp);
}

Template FindPrefabInFolder(std::string_view, std::string_view)
{
    WarnEditorOnly("FindPrefabInFolder");
    return {};
}

} // namespace Vexlo::Utilities
