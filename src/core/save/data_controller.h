#pragma once

#include "core/config/game_config.h"
#include "core/lifecycle/controller.h"
#include "core/storage/data_service.h"

namespace Vexlo
{

// The save service. It loads the player's record at start, and writes it with the features' records on SAVE_DATA
// (once, at the end of that frame) and when the application is paused or closed.
class DataController : public Controller,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp
{
public:
    static constexpr std::string_view PLAYER_DATA_KEY = "PlayerData";

    // At once, instead of at the end of the frame. Tells whether everything is on disk.
    bool SaveData();
    // Makes a change of several steps and saves it. A save asked for in between waits, so the disk never has half of
    // it.
    bool SaveAsOne(const std::function<void()>& change);
    // Changes the player's record and asks for a save.
    void SetPlayerData(const std::function<void(PlayerSecret&)>& action);

    // The stored record, or the one in `Pool` when nothing usable is stored. It is not put into `Pool`.
    // A record that cannot be read is kept as "<key>.unreadable", out of the way of the next save.
    template <class T>
    std::shared_ptr<T> LoadData(std::string_view saveDataKey) const
    {
        if (const auto stored = store().GetObject(saveDataKey, std::shared_ptr<T>()))
            return stored;
        SetAsideUnreadable(saveDataKey);
        return Pool::Share<T>();
    }

    // From now on the record is written with every save. A key that is set again gets the new record.
    template <class T>
    void SetAutoSaveObject(std::string_view saveDataKey, std::shared_ptr<T> obj)
    {
        SetAutoSave({std::string(saveDataKey), [obj](std::string_view key) { store().SetObject(key, obj); }});
    }

    // Empties those records in the store, so that each starts afresh at the next load.
    void ClearDataAutoSave();

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

private:
    struct AutoSave
    {
        std::string key;
        std::function<void(std::string_view key)> write;
    };

    static IDataService& store();
    static void SetAsideUnreadable(std::string_view key);

    void OnLateUpdate() override;
    void LoadPlayerData();
    void SetAutoSave(AutoSave record);

    // The one that the scene was built with.
    std::shared_ptr<GameConfig> m_GameConfig = Pool::Share<GameConfig>();
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    bool m_IsMidChange = false;
    std::vector<AutoSave> m_DictAutoSave; // In the order of registration.
};

} // namespace Vexlo
