#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace Engine
{
class CanvasParticles;
}

namespace Vexlo
{

struct LevelObjective;

// One slot of the objective bar: an item, and how many are still wanted or, for a special one, were collected.
class LevelObjectiveUI : public _BaseBehaviour
{
public:
    Ref<Text> txtNumber;
    float baseWidth = 108.f; // Canvas units of the icon.
    Ref<Image> sdfImage;     // Not used.
    Ref<Image> imgCheckComplete;
    Ref<Image> imgIcon;
    Ref<SceneObject> pivot; // What the animations scale and turn.
    Ref<CanvasParticles> effectCollect;
    std::string itemId;

    // Empty for an item that has none.
    static Sprite LoadSpriteIconFromId(std::string_view itemId);

    void Reset();
    void LoadData(const LevelObjective& levelObjective, bool isSpecial);
    void SetNumber(int newNumber, bool isCompleted);

    void PlayDoneAnimation();
    void DOCollectItemEffect();
    void DOCollectedAllObjectsEffect();
    void OnCompleteObjectiveUIAnim() { SetActive(false); }

    Engine::RectTransform& RectTransform() const { return object().Require<Engine::RectTransform>(); }
    const Sprite& GetSprite() const { return imgIcon->sprite(); }
    Vec3 GetIconPosition() const { return imgIcon->object().position(); }
    Vec2 GetIconSize() const { return imgIcon->rectTransform().sizeDelta(); }
    void SetText(std::string_view text) { txtNumber->SetText(text); }
    bool IsSpecialItem() const { return m_IsSpecial; }

private:
    std::string TweenId() const;
    void StopAnimation();

    bool m_IsSpecial = false;
};

} // namespace Vexlo
