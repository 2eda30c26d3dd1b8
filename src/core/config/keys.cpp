/*
 * Loads the build's keys into one record for the run and states the format each must have.
 * Validate reports the offending field by name.
 */
#include "core/config/keys.h"

#include "engine/records/asset.h"
#include "platform/crypto.h"
#include "platform/run_state.h"

#include <algorithm>

namespace Vexlo
{
namespace
{

struct ShippedKeys
{
    Keys keys = Engine::LoadAsset<Keys>("config/keys.json");
};

bool IsPassPhrase(std::string_view text)
{
    // Upper-case digits fail too.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsPrintable(char character)
{
    // The range from space to tilde is printable ASCII, without control characters.
    return character >= ' ' && character <= '~';
}

} // namespace

void Keys::Validate() const
{
    using Engine::Require;
    Require(IsPassPhrase(entryNamePassPhrase), "entryNamePassPhrase", "must be 32 lower-case hexadecimal digits");
    Require(IsPassPhrase(cipherPassPhrase), "cipherPassPhrase", "must be 32 lower-case hexadecimal digits");
    // The length is checked first, so only text of 16 characters is decoded.
    Require(derivationSalt.size() == 16 && Platform::Crypto::FromHex(derivationSalt), "derivationSalt",
            "must be 16 hexadecimal digits");
    Require(supportFileKey.size() == 32 && std::ranges::all_of(supportFileKey, IsPrintable), "supportFileKey",
            "must be 32 printable ASCII characters");
    // The remainder of a negative odd number is -1, so the first test also rejects negatives: 7
    // passes, while -7, 10 and 15 fail.
    Require(testersCodeNumber % 2 == 1 && testersCodeNumber % 5 != 0, "testersCodeNumber",
            "must be positive and end in 1, 3, 7 or 9, so that each day has its own code");
}

const Keys& keys()
{
    return Platform::RunState<ShippedKeys>().keys;
}

} // namespace Vexlo
