#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Vexlo
{

enum class PiggyBankPosition
{
    Home,
    Endgame,
};

// Explains the piggy bank, and offers it once enough is in it.
class PopupPiggyBank final : public BasePopup
{
public:
    PiggyBankPosition piggyBankPosition = PiggyBankPosition::Home;
    Ref<Text> m_txt_guide;
    Ref<Text> m_txt_level;
    Ref<Text> m_txt_piggyCoinCurrent;
    Ref<SceneObject> m_objLevel;
    Ref<SceneObject> m_objPrice;
    Ref<Button> m_btnNext;
    Ref<Image> m_imgProcess;
    // For the two steps. The marks are placed from the bar's left end.
    std::array<Ref<Text>, 2> m_txt_steps;
    std::array<Ref<RectTransform>, 2> steps;

    void Show() override;
    void SetPositionStep();

    void OnStart() override;

private:
    void ShowCoins(int coins);
    void ShowGuide(int coins);
    void PlayNextLevel();
};

// The coins of a purchase fly to `coinCounter`.
PopupPiggyBank& BuildPopupPiggyBank(SceneObject& parent, SceneObject& coinCounter);

} // namespace Vexlo
