#pragma once

#include "core/prelude.h"
#include "platform/sdk/mediation_stand_in.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vexlo
{

// Draws the advertising stand-in's banner and full-screen ads above the whole game, where they stop the finger.
class TestAdView final : public Component
{
public:
    void OnLateUpdate() override;

private:
    using Model = Platform::MediationStandIn;

    // One impression on the screen.
    struct Sheet
    {
        // Takes down any other impression's object, and tells whether this one's is still to be laid out.
        bool TurnTo(int newSerial);

        int serial = 0; // 0 for none.
        Ref<SceneObject> object;
    };

    void UpdateBanner(const Model& model);
    void UpdateFullScreenAd(const Model& model);
    void UpdateCountdown(double secondsLeft);

    // The banner is laid out in this size, and scaled to the height that the service gives it.
    static inline const Vec2 kBannerSize{1080.f, 135.f};
    SceneObject& LayOutBanner(const Model::Banner& banner);
    SceneObject& LayOutFullScreenAd(const Model::FullScreenAd& ad);

    Sheet m_Banner;
    Sheet m_FullScreenAd;
    Ref<Button> m_BtnCloseAd;
    // Of a rewarded ad only.
    Ref<Text> m_TxtCountdown;
    Ref<Image> m_CountdownBar;
};

// On a canvas of its own.
TestAdView& BuildTestAdView();

} // namespace Vexlo
