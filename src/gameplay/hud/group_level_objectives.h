#pragma once

#include "gameplay/hud/level_objective_ui.h"
#include "gameplay/level/level_type.h"

namespace Vexlo
{

// The objective bar: a slot for each objective of the level, and one more for the treasure hunt.
class GroupLevelObjectives : public _BaseBehaviour
{
public:
    // No level may have more objectives.
    static constexpr int kSlotCount = 5;

    std::vector<Ref<LevelObjectiveUI>> levelObjectiveUis; // A level cannot have more objectives than these.
    Ref<SceneObject> holder;
    Ref<SceneObject> vfxHolder; // Holds the flying icons and nothing else.
    Ref<LevelObjectiveUI> specialObjectiveUI;

    // Coins of every kind count up in one slot.
    static bool IsCoinId(std::string_view itemId);

    void DisposeAll();
    void LoadObjectiveData(const std::vector<LevelObjective>& levelObjectives, LevelType levelType);
    void HandleObjectiveUIForSpecialObject();
    void HideSpecialObjective() { SetActive(specialObjectiveUI, false); }

    // An icon flies to the item's slot, which then shows the count as it is now.
    void CollectAObject(const std::string& itemId, const Vec2& startAnchorPosition);
    void CollectASpecialObject(std::string_view itemId, int number, const Vec2& startAnchorPosition);

    // Ignores case, unlike the two below. Null when the item has no slot.
    LevelObjectiveUI* GetLevelObjectiveUI(std::string_view itemId) const;
    static bool IsObjectiveCompleted(std::string_view itemId) { return GetRemainingObjectiveNumber(itemId) <= 0; }
    static int GetRemainingObjectiveNumber(std::string_view itemId);

private:
    void Use(LevelObjectiveUI& slot, const LevelObjective& objective, bool isSpecial);
    void ThinOut(SceneObject& icon);
    std::string FlightId() const { return fmt::format("objectiveFlight{}", instanceId()); }

    std::vector<Ref<LevelObjectiveUI>> m_ActiveObjectiveUIs;
    double m_LastSeenFlightTime = 0.0;
};

// Covers its parent; the bar's centre is `down` from the top.
GroupLevelObjectives& BuildGroupLevelObjectives(SceneObject& parent, float down);

} // namespace Vexlo
