#pragma once

#include "engine/tween/tween_handle.h"

namespace Engine
{

class SequenceAnimation;

// Tweens, pauses and callbacks on one timeline. It starts by itself, so fill it at once:
//
//     Sequence(this).Append(Tween::Scale(star, 1.2f, 0.3f)).Join(Tween::Fade(glow, 1.f, 0.3f)).AppendInterval(1.f);
//
// An entry whose own target is gone is skipped, and its time still passes.
class Sequence : public TweenOptions<Sequence>
{
public:
    Sequence() = default;
    explicit Sequence(TweenOwner owner);

    // After everything added so far.
    Sequence Append(const TweenHandle& tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    // Together with what was appended last.
    Sequence Join(const TweenHandle& tween);
    // At a time from the sequence's start.
    Sequence Insert(float seconds, const TweenHandle& tween);
    Sequence InsertCallback(float seconds, std::function<void()> callback);

private:
    template <class AddEntry>
    Sequence Take(TweenHandle tween, AddEntry add);
    TweenOwner owner() const;
};

} // namespace Engine
