/*
 * Moves a property by giving the curve a start value, fixed once, and the progress, so no step
 * builds on the last.
 */
#include "engine/tween/property_animation.h"

namespace Engine
{

PropertyAnimation::PropertyAnimation(TweenOwner owner, TweenProperty property, TweenCurve curve, float seconds)
    : Animation(std::move(owner)), m_Property(std::move(property)), m_Curve(std::move(curve)),
      m_Seconds(std::max(0.f, seconds))
{}

void PropertyAnimation::StartFrom(TweenValue start)
{
    m_Start = start;
    m_Property.set(start);
}

void PropertyAnimation::Begin()
{
    // A start set through `StartFrom` stays; otherwise the property's present value is taken.
    if (!m_Start)
        m_Start = m_Property.get();
}

void PropertyAnimation::Apply(float progress)
{
    m_Property.set(m_Curve(m_Start.value(), progress));
}

} // namespace Engine
