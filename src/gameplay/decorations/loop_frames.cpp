/*
 * Shows the next sprite of listFrames once 1 / fps seconds have passed, and starts over after the
 * last.
 */
#include "gameplay/decorations/loop_frames.h"

#include "engine/canvas/image.h"
#include "engine/canvas/sprite_renderer.h"

namespace Vexlo
{

void LoopFrames::OnStart()
{
    m_SpriteRenderer = object().Get<SpriteRenderer>();
    m_Image = object().Get<Image>();
}

void LoopFrames::OnUpdate()
{
    // An fps of 0 makes the wait infinite, which holds the picture still.
    if (listFrames.empty() || Time::time() - m_LastTime < 1.0 / fps)
        return;
    m_LastTime = Time::time();
    // Wrapped before use, so the index stays valid if the list has become shorter.
    const size_t frame = m_Count % listFrames.size();
    m_Count = frame + 1;
    if (m_SpriteRenderer)
        m_SpriteRenderer->SetSprite(listFrames[frame]);
    if (m_Image)
        m_Image->SetSprite(listFrames[frame]);
}

} // namespace Vexlo
