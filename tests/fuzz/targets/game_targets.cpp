// These feed the whole game, since a value that reads well may still do harm where it is used.

#include "core/config/game_config.h"
#include "core/config/servers.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "core/storage/data_service.h"
#include "core/storage/security_player_prefs.h"
#include "engine/records/serialize.h"
#include "fuzz/targets/fuzz_target.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data_adapter.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "progression/gift_code/gift_code_controller.h"
#include "progression/reward_coin/reward_coin_controller.h"
#include "services/remote/firebase_remote_controller.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/count_check.h"
#include "support/harness/harness.h"
#include "support/harness/interruptions.h"
#include "support/harness/sight.h"
#include "support/harness/temporary_folder.h"
#include "tools/testers/jump_to_level.h"

namespace Vexlo::Fuzz
{
namespace
{

// Has bombs and treasures, and lies past every unlock.
constexpr int kLevel = 21;

// The folder comes first, so that it outlives the game.
struct FuzzedGame : TemporaryFolder, Harness
{
    FuzzedGame()
    {
        options.dataFolder = path();
        options.presetsConsent = true;
        options.fps = 10;
        Log::SetPrintFilter(Log::Level::Exception);
    }

    // Every level is a small one, which leaves the time to the reader.
    void StartAtHome()
    {
        Start();
        // With one entry left and the loop starting at 1, kLevel has nothing but that entry to
        // fall back on. This must come before StartLevel.
        config().levelConfig->listLevelDatas.resize(1);
        config().levelConfig->startLoopLevel = 1;
        StartLevel(*this, kLevel);
        Autoplay(*this);
        Press("ScreenLevelWin/btnNext");
        ReachQuietHome(*this);
    }

    // Fails on a logged exception and drops the lesser messages, since refusing an input may well
    // log them. Dropping them also keeps one input's errors from counting for the next.
    void ExpectUnharmed()
    {
        for (const Log::Level level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error})
            TakeLog(level);
        if (const std::vector<std::string> exceptions = TakeLog(Log::Level::Exception); !exceptions.empty())
            throw std::logic_error("The game logged an exception: " + exceptions.front());
    }
};

void ReadOlderLevelFiles(const std::string& input)
{
    // Both readers share one try, so an input that the first refuses never reaches the second.
    // Anything other than a JsonError goes on to the fuzzer as a failure.
    try
    {
        LevelDataAdapter::GetAllItemData(input);
        LevelDataAdapter::GetMapData("Grass", input);
    }
    catch (const JsonError&)
    {
        // The way to refuse a file.
    }
}

} // namespace

// The input is an object of records by their keys in the enciphered store.
void StartFromSave(const std::string& input)
{
    const std::optional<Json> records = Json::TryParse(input);
    // Input of another shape is left alone before a game is started for it.
    if (!records || !records->IsObject())
        return;
    FuzzedGame game;
    // The records go in from within Start, each as the JSON text of its value under its own key.
    game.Start([&] {
        for (const auto& [key, record] : records->AsObject())
            SecurityPlayerPrefs::OnDevice().SetString(key, record.Dump());
    });
    GetPastLoading(game);
    game.Wait(1.f);
    // The saved record decides where the game comes up: in a level there is a joystick, on a
    // screen there is a control.
    game.WaitUntil([] { return Sight::JoystickPoint() || Sight::HasAnyControl(); }, "anything to touch");
    // Either the record still parses, or its exact text must stand under PlayerData.unreadable. A
    // PlayerData that is not an object is not checked.
    if (const Json* player = records->Find("PlayerData"); player && player->IsObject())
        Expect(FromJsonText<PlayerSecret>(player->Dump()) ||
                   SecurityPlayerPrefs::OnDevice().GetString("PlayerData.unreadable", "") == player->Dump(),
               "a player's record that cannot be read is kept");
    // Quitting comes before the check, so that an exception logged on the way out counts too.
    game.Quit();
    game.ExpectUnharmed();
}

Target MakeLevelTarget()
{
    // The game is started once and serves each later input. A std::function copies what it holds,
    // so the shared pointer lets its copies drive the same game, which ends with the last of them.
    const auto game = std::make_shared<FuzzedGame>();
    game->StartAtHome();
    // Set after StartAtHome, so that the first level is played before the fuzzed folder comes into
    // use.
    Platform::Assets::SetOverrideFolder(game->path());
    return [game](const std::string& input) {
        ReadOlderLevelFiles(input);
        Platform::WritePrivateFile(game->path() / "level.json", input);
        // The list again has a single entry, now the file just written, so that kLevel leads to
        // it.
        config().levelConfig->listLevelDatas = {AssetRef<LevelDataSO>("level.json")};
        JumpToLevel(kLevel);
        const bool isRefused = !Pool::Get<LevelController>().isLoaded();
        // The error log must be looked at here, because ExpectUnharmed empties it. A level that
        // did load may log errors freely.
        Expect(!isRefused || !game->TakeLog(Log::Level::Error).empty(), "a refused level is reported");
        game->Drag({0.f, 100.f}, 0.3f);
        game->ExpectUnharmed();
    };
}

Target MakeRemoteValuesTarget()
{
    const auto game = std::make_shared<FuzzedGame>();
    game->StartAtHome();
    // Set once the game is at home; from then on each input overwrites this one file.
    servers().remoteConfigSource = game->path() / "remote.json";
    return [game](const std::string& input) {
        Platform::WritePrivateFile(servers().remoteConfigSource, input);
        // The callback shares ownership of the flag, so it can still write to it if it comes after
        // the wait has given up.
        const auto isOver = std::make_shared<bool>(false);
        // The result of the fetch is ignored: the values are applied whether it succeeded or not.
        services().DataRemote().Load([isOver](bool) { *isOver = true; });
        game->WaitUntil([isOver] { return *isOver; }, "the end of the fetch");
        Controllers::Require<FirebaseRemoteController>().ApplyRemoteConfig();

        // The fetched values may switch the feature on or off, so a reward is claimed just when it
        // is on. The frame after it lets the game act on the new values before the counts are
        // checked.
        if (auto& coins = Controllers::Require<RewardCoinController>(); coins.IsEnableFeature())
            coins.OnClaimReward();
        game->Frame();
        RequireNoNegativeCount();
        game->ExpectUnharmed();
    };
}

Target MakeGiftCodeTarget()
{
    const auto game = std::make_shared<FuzzedGame>();
    game->StartAtHome();
    return [game](const std::string& input) {
        constexpr int kGold = 100;
        // The game is shared between inputs, so level and gold are set anew each time. After a
        // gift that raised them to 22 and 150, the next input starts from 21 and 100 again.
        playerData().level = kLevel;
        playerData().SetGold(kGold);
        Controllers::Require<GiftCodeController>().ProcessGiftCode("CODE", input);
        game->Frame();
        // Equal values pass, since a refused gift leaves both as they were.
        Expect(playerData().level >= kLevel && playerData().Gold() >= kGold, "a gift takes nothing away");
        RequireNoNegativeCount();
        game->ExpectUnharmed();
    };
}

} // namespace Vexlo::Fuzz
