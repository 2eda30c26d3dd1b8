#pragma once

#include "core/helpers/ui_extension.h"
#include "core/registry/base_behaviour.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace Vexlo
{

// The "+3" that rises from a swallowed item. It goes back to the pool by itself.
class XpVFX : public _BaseBehaviour
{
public:
    Ref<Text> textUI;
    Ref<RectTransform> rectTransform;
    Vec2 anchorPosOffset{0.f}; // Not used.
    Ease easePosition = Ease::OutCubic;
    Ease easeColor = Ease::InCubic;
    float time = 0.7f; // Seconds of the rise; longer crowds the hole when a heap falls in.
    Color targetColor = kClear;
    Color defaultColor = kWhite;

    void Reset();
    void SetAnchorPosition(float x, float y) { rectTransform->SetAnchoredPosition({x, y}); }
    // Starts near where it was put.
    void Show(int xp);
    // Counts another item into the text, if that has only just set off.
    bool TryAdd(int xp);

    std::string TweenID() const { return UIExtension::GetSuffixedTweenId(object(), "_fly"); }

private:
    void SetXp(int xp);

    int m_Xp = 0;
    double m_ShowTime = 0.0;
};

Template XpVFXTemplate();

} // namespace Vexlo
