/*
 * Loads the player's record on awake and writes it, with the registered records, when a save is
 * due. A SAVE_DATA event only raises a flag, which the late update turns into a single write
 * however many events came in. Pausing and quitting save directly. These paths all end in
 * `SaveData`, whose checks decide whether anything is written.
 */
#include "core/save/data_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "gameplay/flow/game_play_group.h"
#include "platform/application.h"

namespace Vexlo
{

IDataService& DataController::store()
{
    return services().DataSecure();
}

void DataController::SetAsideUnreadable(std::string_view key)
{
    const std::string text = store().GetString(key, "");
    // `ClearDataAutoSave` stores a blank string, so a record emptied on purpose is not set aside
    // as damaged.
    const bool wasCleared = text == ToJsonText(std::string());
    if (text.empty() || wasCleared)
        return;
    Log::Warning("The saved record {} cannot be read; it is set aside", key);
    store().SetString(fmt::format("{}.unreadable", key), text);
}

void DataController::BehaviourAwake()
{
    Pool::Set(m_GameConfig);
    LoadPlayerData();
}

void DataController::LoadPlayerData()
{
    m_PlayerSecret = LoadData<PlayerSecret>(PLAYER_DATA_KEY);
    // `LoadData` does not store what it returns, so without this step the pool would go on giving
    // out another record.
    Pool::Set(m_PlayerSecret);
    m_PlayerSecret->session = SaturatingAdd(m_PlayerSecret->session, 1);
    m_PlayerSecret->lastVersion = Platform::Application::version();
    Log::Info("Application.version {}", Platform::Application::version());
}

void DataController::BehaviourStart()
{
    EventController::RaiseEvent(EventList::NONE);
}

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent == EventList::SAVE_DATA)
        m_IsNeedSaveData = true;
}

void DataController::OnLateUpdate()
{
    if (m_IsNeedSaveData)
        SaveData();
}

// In these two, nothing that goes wrong beforehand may cost the last chance to save.
void DataController::BehaviourPauseApp(bool isPause)
{
    Log::Guarded([=] { gamePlayData()->OnPauseApp(isPause); });
    if (isPause)
        SaveData();
}

void DataController::BehaviourQuitApp()
{
    Log::Guarded([] { gamePlayData()->OnQuitApp(); });
    SaveData();
}

bool DataController::SaveData()
{
    // Lowered before the checks, so a refused save is not tried again every frame but waits for
    // the next request.
    m_IsNeedSaveData = false;
    // Before the load, the record in the pool is a blank one that would replace the player's progress.
    if (!m_PlayerSecret || game().isDebugReset || m_IsMidChange)
        return false;

    // Comes before the write so that the new time is part of it.
    playerData().SaveLastPlayTime();
    store().SetObject(PLAYER_DATA_KEY, playerData());
    for (const AutoSave& record : m_DictAutoSave)
        record.write(record.key);
    return services().SaveData();
}

bool DataController::SaveAsOne(const std::function<void()>& change)
{
    // Keeping the old value makes nesting work. An outer call finds false, an inner one finds true
    // and puts true back, so the inner `SaveData` refuses and returns false. The outer call then
    // restores false and writes both changes together.
    const bool wasMidChange = std::exchange(m_IsMidChange, true);
    const bool isWhole = Log::Guarded(change);
    m_IsMidChange = wasMidChange;
    // When the change fails, the save is skipped and the store keeps what it had.
    return isWhole && SaveData();
}

void DataController::SetPlayerData(const std::function<void(PlayerSecret&)>& action)
{
    if (action)
        action(playerData());
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void DataController::SetAutoSave(AutoSave record)
{
    // A known key is replaced in its place, so the order of writing does not change.
    const auto known = std::ranges::find(m_DictAutoSave, record.key, &AutoSave::key);
    if (known == m_DictAutoSave.end())
        m_DictAutoSave.push_back(std::move(record));
    else
        *known = std::move(record);
}

void DataController::ClearDataAutoSave()
{
    for (const AutoSave& record : m_DictAutoSave)
        store().SetObject(record.key, std::string());
}

} // namespace Vexlo
