#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/tween/tween.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Vexlo
{

// The first thing the player sees. Its bar crawls over the remote configuration's time-out, unless it is hurried.
class ScreenLoading final : public _BaseBehaviour
{
public:
    Ref<Image> progressBar;
    // Runs once the screen has closed. Until it is set there is nothing to hand over to, and a full bar waits.
    std::function<void()> hideAction;

    // Covers what is left of the bar in `time` seconds.
    void Fill(float time);
    void Hide();
    bool isFull() const { return m_IsFull; }

    void OnStart() override;

private:
    void OnFilled();

    Tween m_FillTween;
    bool m_IsFull = false;
};

ScreenLoading& BuildScreenLoading(SceneObject& parent);

} // namespace Vexlo
