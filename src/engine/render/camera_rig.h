#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine
{

class VirtualCamera;

// Carries the `Camera` on its object to the live `VirtualCamera`, gliding over when another takes the lead.
class CameraRig : public Component
{
public:
    float blendTime = 0.9f; // seconds of real time; 0 cuts

    bool isBlending() const { return m_BlendLeft > 0.f; }
    // Whether the picture has come to rest: no glide under way, and over the last frame the camera moved slower than
    // this many world units a second. A follower eases for ever, so it is never quite still.
    bool isSettled(float speed = 0.05f) const { return !isBlending() && m_Speed < speed; }

    void OnLateUpdate() override;

private:
    struct Shot
    {
        Vec3 position{0.f};
        Quat rotation = kNoRotation;
        float fieldOfView = 0.f;
    };

    void CutOrBlendTo(VirtualCamera& camera);
    void Show(const Shot& shot);

    Ref<VirtualCamera> m_Live;
    Shot m_Shown;
    Shot m_BlendStart;
    float m_BlendLeft = 0.f;
    float m_Speed = INFINITY; // world units a second over the last frame; unknown until two frames are shown
};

} // namespace Engine
