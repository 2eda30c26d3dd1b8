/*
 * Fills the loading bar over the configured time-out and hands over to hideAction once it is full.
 */
#include "ui/loading/screen_loading.h"

#include "core/services/services_controller.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

namespace
{

constexpr float kFinishTime = 0.3f;

} // namespace

void ScreenLoading::OnStart()
{
    progressBar->SetFillAmount(0.f);
    Fill(static_cast<float>(services().config.remoteConfigTimeout));
}

void ScreenLoading::Fill(float time)
{
    if (!object().activeInHierarchy())
        return;
    // Two running tweens would both drive the bar, and each would call OnFilled.
    m_FillTween.Kill();
    m_FillTween = Tween::Fill(progressBar, 1.f, time).SetEase(Ease::Linear).OnComplete([this] { OnFilled(); });
}

// Only hurries the bar to its end; OnFilled does the closing.
void ScreenLoading::Hide()
{
    Fill(kFinishTime);
}

void ScreenLoading::OnFilled()
{
    m_IsFull = true;
    if (!hideAction)
        return;
    object().SetActive(false);
    hideAction();
}

} // namespace Vexlo
