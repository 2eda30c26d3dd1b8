#pragma once

#include "core/screens/base_popup.h"
#include "progression/booster/booster_picker.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vexlo
{

class BoosterTutorial;
class MagicPouchTutorial;
class PopUpMagicPouch;

// Before a level: pick boosters, see the pouch, and play.
class PopupBoosterInGame final : public BasePopup, public BoosterPicker
{
public:
    Ref<Button> btnPlay;
    Ref<BoosterTutorial> boosterTutorial;
    Ref<Text> txtLevel;
    Ref<PopUpMagicPouch> popupMagicPouch;
    Ref<MagicPouchTutorial> magicPouchTutorial;

    // The callback may be empty. It runs once the popup has gone, and only if it started the level.
    void Show(const std::vector<BoosterId>& boosterIds, std::function<void()> callback);
    using BasePopup::Show;
    void Hide() override;
    void SetActive(bool isActive) override;
    using BasePopup::SetActive;

    void OnCreate() override;

private:
    void StartTutorials();
    void Play();
    void HandleStartGameOnPlay();
    void OnGone();
    static void SpawnBoosterItem();

    std::vector<BoosterId> m_BoosterIds;
    std::function<void()> m_OnClose;
    bool m_IsStartingLevel = false; // From Play until the popup has gone.
};

} // namespace Vexlo
