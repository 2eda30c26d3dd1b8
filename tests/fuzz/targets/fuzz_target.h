#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

// The readers of outside data, each wrapped so that it takes any bytes and checks what the reader promises.
namespace Vexlo::Fuzz
{

// Throws when the reader has broken a promise. Refusing the input in the documented way breaks none.
using Target = std::function<void(const std::string& input)>;

// By the name of the target's folder in cases/. Some targets start the game, so keep only one at a time.
const std::map<std::string, Target (*)()>& Makers();

inline void Expect(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("It does not hold that ") + promise);
}

// save_targets.cpp
void ReadSettingsFile(const std::string& input);
void ReadEncipheredEntry(const std::string& input);
void ReadRecords(const std::string& input);

// text_targets.cpp
void ReadCsv(const std::string& input);
void ReadRichText(const std::string& input);
void ReadZip(const std::string& input);

// game_targets.cpp
void StartFromSave(const std::string& input);
Target MakeLevelTarget();
Target MakeRemoteValuesTarget();
Target MakeGiftCodeTarget();

} // namespace Vexlo::Fuzz
