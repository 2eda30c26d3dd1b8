/*
 * Keeps entries sorted by start time and turns its own progress into a time on that timeline.
 * `Apply` compares this time with the last one and seeks the entries forwards or backwards. The
 * list is filled before the sequence starts, since `Insert` refuses entries later.
 */
#include "engine/tween/sequence_animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

SequenceAnimation::SequenceAnimation(TweenOwner owner) : Animation(std::move(owner))
{
    settings.ease = Ease::Linear; // the entries have eases of their own
}

void SequenceAnimation::Insert(float start, std::shared_ptr<Animation> animation)
{
    if (hasStarted() || isNested())
        throw std::logic_error("A sequence cannot grow once it runs or is part of another");
    if (!animation)
        return;
    if (animation.get() == this || animation->hasStarted() || animation->isNested() ||
        std::isinf(animation->totalLength()))
        throw std::logic_error("A sequence takes only new tweens that come to an end");

    animation->Nest();
    const float end = start + animation->totalLength();
    m_Length = std::max(m_Length, end);
    // The upper bound puts an entry behind those with the same start, so equal starts play in the
    // order added.
    const auto place = std::ranges::upper_bound(m_Entries, start, {}, &Entry::start);
    m_Entries.insert(place, {start, end, std::move(animation)});
}

void SequenceAnimation::Append(std::shared_ptr<Animation> animation)
{
    // With entries of 0.3 and then 0.5 seconds appended, the second starts at 0.3 and the length
    // is 0.8; a joined one also starts at 0.3.
    m_LastAppended = m_Length;
    Join(std::move(animation));
}

void SequenceAnimation::Join(std::shared_ptr<Animation> animation)
{
    Insert(m_LastAppended, std::move(animation));
}

void SequenceAnimation::Kill()
{
    Animation::Kill();
    for (const Entry& entry : m_Entries)
        entry.animation->Kill();
}

void SequenceAnimation::Apply(float progress)
{
    const float time = std::clamp(progress, 0.f, 1.f) * m_Length;
    // Equal times count as forwards, so that a first step at time 0 still plays the entries that
    // start there.
    if (time >= m_Time)
        PlayForwardsTo(time);
    else
        PlayBackwardsTo(time);
    m_Time = time;
}

void SequenceAnimation::Rewind()
{
    PlayBackwardsTo(-1.f); // before even the entries that take no time
    m_Time = 0.f;
}

void SequenceAnimation::PlayForwardsTo(float time)
{
    for (const auto& [start, end, animation] : m_Entries)
    {
        // An entry's callback may kill this sequence, so that is checked before each entry.
        // Sorting lets the loop stop at the first later start.
        if (start > time || !isAlive())
            return;
        // `end - start` can round to just under the entry's length, and it would never complete.
        if (!animation->isAtEnd())
            animation->Seek(time >= end ? animation->totalLength() : time - start);
    }
}

void SequenceAnimation::PlayBackwardsTo(float time)
{
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend() && isAlive(); ++entry)
    {
        // Touches only entries already reached that end after the new time. Going from 0.6 back to
        // 0.2, an entry from 0.3 to 0.8 is sought to -0.1, before its start.
        if (entry->start <= m_Time && entry->end > time)
            entry->animation->Seek(time - entry->start);
    }
}

} // namespace Engine
