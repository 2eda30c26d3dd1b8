#pragma once

#include "core/registry/base_behaviour.h"
#include "ui/kit/widget.h"

namespace Engine
{
class Image;
}

namespace Vexlo
{

class UICurrencyEffect;

// Shows how full the piggy bank is and opens its popup, on the home tab and on the win screen.
class PiggyBankHomeButton final : public _BaseBehaviour
{
public:
    Ref<Image> progressSlider;
    bool isEndGameBtn = false;
    Ref<SceneObject> m_objFull;
    Ref<SceneObject> m_objNotFull;
    Ref<SceneObject> txtName;       // On the bar, until `m_objFull` takes its place.
    Ref<SceneObject> m_objFullNoti; // May be missing.
    Ref<UICurrencyEffect> currencyEffect;

    // With the flag the fill comes from the two shares, and otherwise from the bank.
    void UpdateUI(bool showUpdateProcessAnim = false, float startProcess = 0.f, float endProcess = 0.f);
    void UpdateUIEndGame() { UpdateUI(); }
    // Lets coins fly into the bank. The values are coins.
    void PlayAddCoinEffect(int startValue, int endValue);
    void CheckShowButtonState(float process);
    void SetProcess(float process);

    void OnStart() override;
    void OnEnable() override { UpdateUI(); }

private:
    void OpenPopup();
    void ShowProcess(float process);
};

// It starts switched off. The coins of `PlayAddCoinEffect` set out from `coinSource`.
Kit::Widget<PiggyBankHomeButton> BuildPiggyBankButton(SceneObject& parent, std::string name,
                                                      SceneObject* coinSource = nullptr);

} // namespace Vexlo
