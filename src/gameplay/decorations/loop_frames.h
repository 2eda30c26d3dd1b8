#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"

namespace Engine
{
class Image;
class SpriteRenderer;
} // namespace Engine

namespace Vexlo
{

// A flip-book on its object's sprite renderer and image, whichever it has.
class LoopFrames : public Component
{
public:
    int fps = 60;
    std::vector<Sprite> listFrames;

    void OnStart() override;
    void OnUpdate() override;

private:
    size_t m_Count = 0;
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<Image> m_Image;
    double m_LastTime = 0.0;
};

} // namespace Vexlo
