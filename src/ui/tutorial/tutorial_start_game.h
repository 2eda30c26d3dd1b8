#pragma once

#include "core/helpers/ui_extension.h"
#include "core/registry/base_behaviour.h"
#include "engine/canvas/rect_transform.h"

#include <optional>

namespace Vexlo
{

struct CollectItemData;

// The three hints of the first level: move, swallow, collect what the level asks for.
class TutorialStartGame : public _BaseBehaviour
{
public:
    enum class State
    {
        None,
        Move,
        Collect,
        CollectItems,
    };

    Ref<RectTransform> moveYourHole;
    Ref<RectTransform> collectInYourHole;
    Ref<RectTransform> hintCollectItems;
    Ref<RectTransform> myRectTransform;

    void StartTutorial(SceneObject& hole);
    void ChangeState(State newState);
    std::string DelayTweenId() const { return UIExtension::GetSuffixedTweenId(object(), "delay"); }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void PlaceHint();
    void ShowMoveHint();
    void ShowCollectHint();
    void ShowCollectItemsHint();
    void OnCollectItem(const CollectItemData& item);
    void KeepHoleBelowLastHint();
    void FreeHole();

    Ref<SceneObject> m_HoleTransform;
    Ref<RectTransform> m_CurrentHint; // The one that is put at the hole.
    State m_CurrentState = State::None;
    std::optional<float> m_FreeHoleTop; // The camera's own top of the hole's part of the picture, while the last hint
                                        // lowers it.
};

TutorialStartGame& BuildTutorialStartGame(SceneObject& parent);

} // namespace Vexlo
