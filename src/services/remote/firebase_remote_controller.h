#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

class IDataService;
class ScreenLoading;
struct RemoteConfigResource;

// Ends the loading screen when the remote configuration has loaded or failed, copies its values into `Game`, and
// lets the game flow begin.
class FirebaseRemoteController final : public Controller, public IEventAwake, public IEventStart, public IEventListener
{
public:
    Ref<ScreenLoading> screenLoading;

    void SetupFeature();
    void ApplyRemoteConfig() { SetupFeature(); }

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    static const RemoteConfigResource& s_RemoteResource();
    static const IDataService& RemoteData();
    void OnLoadingClosed();

    bool m_IsRemoteLoadDoneOrTimeout = false;
    bool m_IsFirebaseLoaded = false;
};

} // namespace Vexlo
