#pragma once

#include "core/registry/controllers.h"
#include "core/registry/pool.h"

namespace Engine
{
class Joystick;
}

// The central objects, as in `playerData().level`. Each call asks its registry again. They are templates only
// so that this header needs none of theirs: a caller includes the headers of those it uses.
namespace Vexlo
{

class DailyRewardController;
class DailyRewardSaveData;
class DataController;
class EffectGroup;
class Game;
class GameConfig;
class GamePlayGroup;
class LevelChestController;
class MagicPouchController;
class PiggyBankController;
class PlayerSecret;
class RewardCoinController;
class ServicesController;
class SoundController;
class StarChestController;
class TreasureHuntController;
class UIGroup;
class VibrationController;

// clang-format off
template <class T = ServicesController> T& services() { return Controllers::Require<T>(); }
template <class T = DataController> T& dataController() { return Controllers::Require<T>(); }
template <class T = SoundController> T& soundController() { return Controllers::Require<T>(); }
template <class T = VibrationController> T& vibrationController() { return Controllers::Require<T>(); }
template <class T = MagicPouchController> T& magicPouchController() { return Controllers::Require<T>(); }
template <class T = DailyRewardController> T& dailyRewardController() { return Controllers::Require<T>(); }
template <class T = LevelChestController> T& levelChestController() { return Controllers::Require<T>(); }
template <class T = StarChestController> T& starChestController() { return Controllers::Require<T>(); }
template <class T = TreasureHuntController> T& treasureHuntController() { return Controllers::Require<T>(); }
template <class T = PiggyBankController> T& piggyBankController() { return Controllers::Require<T>(); }
template <class T = RewardCoinController> T& rewardCoinController() { return Controllers::Require<T>(); }

template <class T = Game> T& game() { return Pool::Get<T>(); }
template <class T = GamePlayGroup> T& gamePlay() { return Pool::Get<T>(); }
template <class T = PlayerSecret> T& playerData() { return Pool::Get<T>(); }
template <class T = UIGroup> T& ui() { return Pool::Get<T>(); }
template <class T = GameConfig> T& config() { return Pool::Get<T>(); }
template <class T = EffectGroup> T& effect() { return Pool::Get<T>(); }
template <class T = Joystick> T& joystick() { return Pool::Get<T>(); }
template <class T = DailyRewardSaveData> T& dailyRewardData() { return Pool::Get<T>(); }
template <class T = GamePlayGroup> auto& gamePlayData() { return Pool::Get<T>().gamePlayData; }
// clang-format on

// Marks a plain data record.
struct IData
{};

// Six of the look-ups above, reached from any record: `IDataExt::PlayerData(record).level`. Nothing calls them.
namespace IDataExt
{
// clang-format off
template <class T = ServicesController> T& Services(const IData&) { return services<T>(); }
template <class T = Vexlo::Game> T& Game(const IData&) { return game<T>(); }
template <class T = GamePlayGroup> T& GamePlay(const IData&) { return gamePlay<T>(); }
template <class T = PlayerSecret> T& PlayerData(const IData&) { return playerData<T>(); }
template <class T = UIGroup> T& UI(const IData&) { return ui<T>(); }
template <class T = GameConfig> T& Config(const IData&) { return config<T>(); }
// clang-format on
} // namespace IDataExt

} // namespace Vexlo
