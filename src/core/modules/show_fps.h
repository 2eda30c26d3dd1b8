#pragma once

#include "core/prelude.h"
#include "engine/gui/gui.h"

namespace Vexlo
{

// Writes the smoothed frame time in the screen's top left corner.
class ShowFPS : public Component
{
public:
    // The share of the screen's height that is kept free above it.
    float topOffset = 0.f;

    std::string text() const;

    static void DrawTextWithOutline(const Gui::Box& centerRect, std::string_view text, Gui::TextStyle style,
                                    const Color& borderColor, const Color& innerColor, float borderWidth);

private:
    void OnUpdate() override;
    void OnGui() override;

    float m_DeltaTime = 0.f;
};

} // namespace Vexlo
