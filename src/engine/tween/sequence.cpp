/*
 * Builds a timeline by handing tweens to the `SequenceAnimation` behind the handle. Pauses and
 * callbacks are turned into delayed calls first, so whatever is added goes through `Take`.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_animation.h"
#include "engine/tween/tween.h"

namespace Engine
{

Sequence::Sequence(TweenOwner owner) : TweenOptions(std::make_shared<SequenceAnimation>(std::move(owner))) {}

// A sequence that has ended takes the tween with it, which would otherwise run on its own.
template <class AddEntry>
Sequence Sequence::Take(TweenHandle tween, AddEntry add)
{
    // The cast holds because the one constructor that sets an animation makes a
    // `SequenceAnimation`.
    if (const auto running = animation())
        add(static_cast<SequenceAnimation&>(*running), tween.animation());
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween)
{
    return Take(tween, std::mem_fn(&SequenceAnimation::Append));
}

Sequence Sequence::AppendInterval(float seconds)
{
    // A tween that changes nothing: its length is the pause, and its empty callback has nothing to
    // run.
    return Append(Tween::DelayedCall(owner(), seconds, {}));
}

Sequence Sequence::AppendCallback(std::function<void()> callback)
{
    return Append(Tween::DelayedCall(owner(), 0.f, std::move(callback)));
}

Sequence Sequence::Join(const TweenHandle& tween)
{
    return Take(tween, std::mem_fn(&SequenceAnimation::Join));
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween)
{
    return Take(tween, [=](SequenceAnimation& sequence, auto entry) { sequence.Insert(seconds, std::move(entry)); });
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback)
{
    return Insert(seconds, Tween::DelayedCall(owner(), 0.f, std::move(callback)));
}

TweenOwner Sequence::owner() const
{
    const auto running = animation();
    // Once the sequence has ended there is no owner to pass on, and `Take` then kills the call
    // made without one.
    return running ? running->owner() : nullptr;
}

} // namespace Engine
