#include "ui/counters/ui_text_count_animation.h"

#include "engine/canvas/text.h"
#include "platform/run_state.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

// A long count shows a new number in every frame, so the cache starts afresh when it has this many.
constexpr size_t kMaxCachedTexts = 2048;

struct CachedTexts : std::map<std::tuple<int, UITextCountAnimation::TextFormat, std::string, std::string>, std::string>
{};

} // namespace

void UITextCountAnimation::OnAttach()
{
    m_TextLabel = object().Get<Text>();
}

void UITextCountAnimation::SetTargetValue(int newTarget, bool force, float duration)
{
    m_TargetValue = newTarget;
    StopCounting();
    if (force)
        return SetText(newTarget);

    // In doubles, because a float cannot tell large counts apart. A half goes to the even neighbour.
    const auto show = [this, from = static_cast<double>(m_CurrentValue)](float progress) {
        SetText(static_cast<int>(std::nearbyint(from + (m_TargetValue - from) * progress)));
    };
    m_Tween = Tween::Value(this, 0.f, 1.f, duration, show).OnComplete([this] { OnTweenComplete(); });
}

std::string UITextCountAnimation::GetCachedText(int number, TextFormat format) const
{
    CachedTexts& cache = Platform::RunState<CachedTexts>();
    if (cache.size() >= kMaxCachedTexts)
        cache.clear();

    std::string& text = cache[{number, format, prefix, suffix}];
    if (text.empty())
        text = fmt::format("{}{}{}", Prefix() ? prefix : "", number, Suffix() ? suffix : "");
    return text;
}

void UITextCountAnimation::SetText(int number)
{
    m_CurrentValue = number;
    SetText(GetCachedText(number, textFormat));
}

void UITextCountAnimation::SetText(std::string_view text)
{
    m_TextLabel->SetText(text);
}

} // namespace Vexlo
