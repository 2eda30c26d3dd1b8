/*
 * Checks what is written to storage, at which moment, and what the next run reads back. The
 * fixture starts the game, and the tests change player data or registered records, end the run and
 * look at the values after the next start. Restart includes the save at quit, while Crash leaves
 * it out, so whatever survives a crash must have been written earlier.
 */
#include "core/save/data_controller.h"

#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/services/service_data.h"
#include "core/services/services_controller.h"
#include "support/fixtures/game_test.h"

namespace Vexlo
{
namespace
{

struct Diary
{
    int pages = 0;
    RECORD(Diary, pages)
};

// Counts how often it is written.
struct Probe
{
    mutable int writes = 0;
    friend Json WriteJson(const Probe& probe, JsonStyle) { return ++probe.writes; }
    [[maybe_unused]] friend void ReadJson(const Json&, Probe&, JsonStyle) {}
};

class Saving : public GameTest
{
protected:
    Saving() { Start(); }

    // Kills the run before starting the next, so changes made since the last save are lost.
    void Crash()
    {
        Kill();
        Start();
    }
};

TEST_F(Saving, FirstStartSeedsTheStocksAndLaterStartsKeepThem)
{
    EXPECT_TRUE(playerData().IsFirstTime());
    EXPECT_EQ(playerData().lastVersion, Platform::Application::version());
    EXPECT_GT(playerData().helperData->numberMagnet, 0);
    // Emptying the stock tells a kept value from a second seeding, which would make it positive
    // again.
    playerData().helperData->numberMagnet = 0;
    playerData().currencyData->numberGold = 70;

    Restart();
    EXPECT_EQ(playerData().session, 2);
    EXPECT_EQ(playerData().helperData->numberMagnet, 0);
    EXPECT_EQ(playerData().Gold(), 70);
}

TEST_F(Saving, RequestsOfOneFrameMakeOneSave)
{
    const auto probe = std::make_shared<Probe>();
    dataController().SetAutoSaveObject("PROBE", probe);
    for (int i = 0; i < 3; ++i)
        dataController().SetPlayerData([](PlayerSecret& player) { player.AddLevel(); });
    EXPECT_EQ(probe->writes, 0);
    Frame();
    Frame();
    EXPECT_EQ(probe->writes, 1);

    Crash();
    // Three AddLevel calls from level 1 give 4, so every request was applied although they shared
    // one save.
    EXPECT_EQ(playerData().level, 4);
}

TEST_F(Saving, PauseSavesAndResumeDoesNot)
{
    playerData().level = 7;
    Pause();
    // Set while paused: a save on resume would bring back 8 instead of 7.
    playerData().level = 8;
    Resume();

    Crash();
    EXPECT_EQ(playerData().level, 7);
}

TEST_F(Saving, FeatureRecordsAreSavedAlongAndCanBeCleared)
{
    const std::shared_ptr<Diary> diary = dataController().LoadData<Diary>("DIARY");
    dataController().SetAutoSaveObject("DIARY", diary);
    diary->pages = 3;
    Restart();
    EXPECT_EQ(dataController().LoadData<Diary>("DIARY")->pages, 3);

    dataController().SetAutoSaveObject("DIARY", diary);
    dataController().ClearDataAutoSave();
    EXPECT_EQ(dataController().LoadData<Diary>("DIARY")->pages, 0);
}

TEST_F(Saving, TestersResetsAreNotUndoneByTheSaveAtQuit)
{
    for (const auto reset : {&CheatCode::ResetPlayerDataWithoutChangeAb, &CheatCode::ResetPlayerData})
    {
        // Saves a state unlike a new player's, so a quit that wrote the old values back over the
        // reset would show as level 9.
        playerData().level = 9;
        services().DataNormal().SetInt("group", 2);
        dataController().SaveData();
        services().serviceData().isNoAds = true;
        reset();

        Restart();
        EXPECT_EQ(playerData().level, 1);
        // Only ResetPlayerData also drops the settings and the service data.
        const bool keepsTheRest = reset != &CheatCode::ResetPlayerData;
        EXPECT_EQ(services().DataNormal().HasKey("group"), keepsTheRest);
        EXPECT_EQ(services().serviceData().isNoAds, keepsTheRest);
    }
}

} // namespace
} // namespace Vexlo
