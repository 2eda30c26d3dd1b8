#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/pointer_handler.h"

namespace Engine
{

// A window onto a larger child, which the finger drags along one axis. The child glides on when it is let go and
// springs back from beyond its ends; one that is smaller than the window rests at the top or the left.
class ScrollView final : public PointerHandler
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
    };

    explicit ScrollView(Direction direction = Direction::Vertical) : m_Axis(static_cast<int>(direction)) {}

    Ref<RectTransform> content;
    // Above 0, the content comes to rest only at whole multiples of this many canvas units.
    float pageSize = 0.f;
    Signal<float> onScrolled; // the normalised position
    Signal<int> onPageChanged;

    // 0 shows the content's left or bottom end, 1 its right or top end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    int page() const { return m_Page; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp() override;
    bool WantsDrag(const PointerEvent& event) const override;

    void OnAttach() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    // Offsets run from 0, where the content's top or left end shows, to `Range()`.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    float Forward() const { return m_Axis == 0 ? -1.f : 1.f; }
    float FingerAt(const PointerEvent& event) const;
    int PageAt(float offset) const;
    void TurnToPage(int page);
    void Glide(float deltaTime);

    int m_Axis;
    bool m_IsHeld = false;
    float m_Grip = 0.f; // the offset less the finger's place
    float m_Velocity = 0.f;
    int m_Page = 0;
};

} // namespace Engine
