#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/tween/tween.h"

namespace Engine
{
class Text;
}

namespace Vexlo
{

// Makes the label on its object count from the number it shows to a new one.
class UITextCountAnimation : public _BaseBehaviour
{
public:
    enum class TextFormat
    {
        Default,
        Prefix,
        Suffix,
        PrefixAndSuffix,
    };

    // Only for a count that reaches its target.
    Signal<> OnTweenComplete;
    TextFormat textFormat = TextFormat::Default;
    std::string prefix;
    std::string suffix;

    bool Prefix() const { return textFormat == TextFormat::Prefix || textFormat == TextFormat::PrefixAndSuffix; }
    bool Suffix() const { return textFormat == TextFormat::Suffix || textFormat == TextFormat::PrefixAndSuffix; }

    // `force` shows the target at once.
    void SetTargetValue(int newTarget, bool force, float duration);
    std::string GetCachedText(int number, TextFormat format) const;
    void SetText(int number);
    void SetText(std::string_view text);

    void OnAttach() override;

protected:
    void StopCounting() { m_Tween.Kill(); }

private:
    Ref<Text> m_TextLabel;
    Tween m_Tween;
    int m_CurrentValue = 0;
    int m_TargetValue = 0;
};

} // namespace Vexlo
