/*
 * Scrolls a child by moving its anchored position along one axis. The offset is not stored but
 * measured from where the content stands, so dragging, gliding and paging all start from its real
 * place. While the finger is down, the held events set the offset and track a velocity; after
 * release, each update lets the content glide, slow down and settle on an end or a page.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/rect_mask.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

constexpr float kFriction = 2.6f;          // a second; higher ends a glide sooner
constexpr float kEndFriction = 28.f;       // the same beyond the ends
constexpr float kSpringRate = 12.f;        // a second; higher returns to an end or a page sooner
constexpr float kVelocityTracking = 20.f;  // a second; higher trusts only the finger's last moments
constexpr float kOverdrag = 0.35f;         // how much of the finger's way the content follows beyond an end
constexpr float kPageThrowSeconds = 0.25f; // a flick counts as a drag that went on for this long
constexpr float kRestSpeed = 4.f;          // canvas units a second
constexpr float kRestDistance = 0.1f;

float Decay(float rate, float seconds)
{
    // The share that is left after a time. Two half steps multiply to one whole step, so the
    // motion does not depend on the frame rate; rate 12 over 1/60 s leaves about 0.82.
    return std::exp(-rate * seconds);
}

} // namespace

float ScrollView::normalizedPosition() const
{
    const float share = Range() > 0.f ? Offset() / Range() : 0.f;
    // Vertical offsets count from the top but the position counts from the bottom, hence the flip.
    // Content that fits its window gives 0 or, vertically, 1.
    return m_Axis == 0 ? share : 1.f - share;
}

void ScrollView::SetNormalizedPosition(float position)
{
    m_Velocity = 0.f;
    SetOffset(Clamp01(m_Axis == 0 ? position : 1.f - position) * Range());
    TurnToPage(PageAt(Offset()));
}

void ScrollView::OnPointerDown(const PointerEvent& event)
{
    const float inside = std::clamp(Offset(), 0.f, Range());
    // Undoes the overdrag, so that content caught beyond an end does not jump. At 35 units beyond,
    // the finger counts as 100 units beyond, which the next held event scales back to 35.
    m_Grip = inside + (Offset() - inside) / kOverdrag - FingerAt(event);
    m_IsHeld = true;
    m_Velocity = 0.f;
}

void ScrollView::OnPointerHeld(const PointerEvent& event)
{
    const float wanted = m_Grip + FingerAt(event);
    // Inside the range both ends of the blend are equal and the finger is followed exactly. With a
    // range of 500, a wanted 600 gives 535.
    const float offset = Lerp(std::clamp(wanted, 0.f, Range()), wanted, kOverdrag);
    // This must come before the offset is set, since it compares the new offset with the old one.
    // A frame of no length would divide by zero.
    if (const float deltaTime = Time::unscaledDeltaTime(); deltaTime > 0.f)
        m_Velocity = Lerp((offset - Offset()) / deltaTime, m_Velocity, Decay(kVelocityTracking, deltaTime));
    SetOffset(offset);
}

void ScrollView::OnPointerUp()
{
    // Without pages the velocity is kept, and the glide carries on with it.
    if (!std::exchange(m_IsHeld, false) || pageSize <= 0.f)
        return;
    // A flick adds half a page at most. With pages of 300, a release at 310 and 2000 units a
    // second throws 150, not 500, and 460 rounds to page 2.
    const float thrown = std::clamp(m_Velocity * kPageThrowSeconds, -pageSize / 2.f, pageSize / 2.f);
    m_Velocity = 0.f;
    TurnToPage(PageAt(Offset() + thrown));
}

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return way[m_Axis] >= way[1 - m_Axis];
}

void ScrollView::OnAttach()
{
    PointerHandler::OnAttach();
    object().GetOrAdd<RectMask>();
}

void ScrollView::OnUpdate()
{
    if (content && !m_IsHeld)
        Glide(Time::unscaledDeltaTime());
}

void ScrollView::OnDisable()
{
    m_IsHeld = false;
    m_Velocity = 0.f;
}

float ScrollView::Range() const
{
    return std::max(content->size()[m_Axis] - rectTransform().size()[m_Axis], 0.f);
}

float ScrollView::Offset() const
{
    const Vec2 position = content->object().localPosition();
    const Rect inner = content->rect();
    const Rect window = rectTransform().rect();
    // How far the content's left edge lies to the left of the window's, or its top edge above the
    // window's.
    return m_Axis == 0 ? window.min.x - (position.x + inner.min.x) : position.y + inner.max.y - window.max.y;
}

void ScrollView::SetOffset(float offset)
{
    const float change = offset - Offset();
    // Keeps a view at rest from sending the signal every frame.
    if (change == 0.f)
        return;
    Vec2 position = content->anchoredPosition();
    // Only the difference is applied, so it does not matter where the anchors are. A growing
    // offset moves the content left or up.
    position[m_Axis] += change * Forward();
    content->SetAnchoredPosition(position);
    onScrolled(normalizedPosition());
}

float ScrollView::FingerAt(const PointerEvent& event) const
{
    return rectTransform().ScreenToLocal(event.position)[m_Axis] * Forward();
}

int ScrollView::PageAt(float offset) const
{
    return pageSize > 0.f ? static_cast<int>(std::lround(std::clamp(offset, 0.f, Range()) / pageSize)) : 0;
}

void ScrollView::TurnToPage(int page)
{
    if (std::exchange(m_Page, page) != page)
        onPageChanged(page);
}

void ScrollView::Glide(float deltaTime)
{
    const float offset = Offset() + m_Velocity * deltaTime;
    // The resting place is the current page, held within the range: page 2 of 300 units rests at
    // 500 if the range ends there. Without pages it is the offset itself, unless that lies beyond
    // an end.
    const float rest = std::clamp(pageSize > 0.f ? m_Page * pageSize : offset, 0.f, Range());
    m_Velocity *= Decay(rest == offset ? kFriction : kEndFriction, deltaTime);
    if (std::abs(m_Velocity) < kRestSpeed)
        m_Velocity = 0.f;
    // The spring only ever covers a share of the way, so the last bit is skipped to let the motion
    // end.
    SetOffset(std::abs(offset - rest) < kRestDistance ? rest : Lerp(rest, offset, Decay(kSpringRate, deltaTime)));
}

} // namespace Engine
