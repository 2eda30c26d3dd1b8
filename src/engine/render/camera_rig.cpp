/*
 * Each late update steps the virtual cameras, then shows the live one's shot on the rig's object.
 * When the live one changes, a glide starts. `Show` remembers each shot, as the next glide's start
 * and to measure speed.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_object.h"

namespace Engine
{

void CameraRig::OnLateUpdate()
{
    VirtualCamera::StepAll(Time::deltaTime());
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
        return;
    if (live != m_Live.get())
        CutOrBlendTo(*live);

    m_BlendLeft = std::max(m_BlendLeft - Time::unscaledDeltaTime(), 0.f);
    // Falls from 1 to 0: with a `blendTime` of 0.9 and 0.45 left it is 0.5. The check keeps a
    // `blendTime` of 0 out of `smoothstep`.
    const float behind = isBlending() ? glm::smoothstep(0.f, blendTime, m_BlendLeft) : 0.f;
    Show({glm::mix(live->object().position(), m_BlendStart.position, behind),
          glm::slerp(live->object().rotation(), m_BlendStart.rotation, behind),
          glm::mix(live->FieldOfViewAt(Screen::aspect()), m_BlendStart.fieldOfView, behind)});
}

void CameraRig::CutOrBlendTo(VirtualCamera& camera)
{
    // The shot on screen, so a change in mid-glide does not jump.
    m_BlendStart = m_Shown;
    m_BlendLeft = m_Live ? blendTime : 0.f;
    m_Live = camera;
}

void CameraRig::Show(const Shot& shot)
{
    // Must come before `m_Shown` is replaced. A frame of no length keeps the last speed.
    if (Time::unscaledDeltaTime() > 0.f)
        m_Speed = glm::distance(shot.position, m_Shown.position) / Time::unscaledDeltaTime();
    m_Shown = shot;
    object().SetPosition(shot.position);
    object().SetRotation(shot.rotation);
    if (Camera* camera = object().Get<Camera>())
        camera->fieldOfView = shot.fieldOfView;
}

} // namespace Engine
