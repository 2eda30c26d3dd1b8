// libFuzzer's entry points: tarnlow-fuzz --target=NAME [libFuzzer's flags] CORPUS...

#include "fuzz/targets/fuzz_target.h"
#include "platform/log.h"

#include <array>
#include <cstring>
#include <random>

// libFuzzer's own mutator. It changes the bytes in place and returns their new count, at most
// maxSize.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace
{

constexpr std::string_view kTargetFlag = "--target=";
// Each entry is pasted in as raw text, so those that are not numbers put JSON of another type
// where a number stood.
constexpr std::array kEdgeValues = {"0",
                                    "-1",
                                    "1",
                                    "7",
                                    "0.0001",
                                    "100000",
                                    "2147483647",
                                    "-2147483648",
                                    "3155378975999999999",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "1e19",
                                    "3e38",
                                    "1e300",
                                    "-1e300",
                                    "\"NaN\"",
                                    "null",
                                    "[]",
                                    "{}"};

// Never destroyed: a game cannot be ended once the statics under it are gone.
Vexlo::Fuzz::Target* s_Target = nullptr;

// Changing bytes hardly ever turns one good number into a bad one while the text around it stays whole.
bool ReplaceANumber(std::string& text, std::minstd_rand& random)
{
    constexpr const char* kNumberCharacters = "0123456789.-";
    // The search starts at a random place, so it fails when the numbers all lie before it. Adding
    // 1 keeps the remainder defined for an empty text.
    const size_t inside = text.find_first_of(kNumberCharacters, random() % (text.size() + 1));
    if (inside == std::string::npos)
        return false;
    // In x:12.5} with inside at 3, begin is 2 and end is 6, so the whole 12.5 goes. For a number
    // at the very start the search gives npos, which wraps to 0 when 1 is added.
    const size_t begin = text.find_last_not_of(kNumberCharacters, inside) + 1;
    const size_t end = std::min(text.find_first_not_of(kNumberCharacters, inside), text.size());
    text.replace(begin, end - begin, kEdgeValues[random() % kEdgeValues.size()]);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Platform::Log::SetPrintFilter(Platform::Log::Level::Exception);
    // The argument must match as a whole, and just the chosen maker is called.
    for (const auto& [name, make] : Vexlo::Fuzz::Makers())
        if (std::count(*argv, *argv + *argc, std::string(kTargetFlag) + name) > 0)
        {
            s_Target = new Vexlo::Fuzz::Target(make());
            return 0;
        }
    fmt::print(stderr, "Give {}NAME, the name of a folder of tests/fuzz/cases\n", kTargetFlag);
    std::exit(EXIT_FAILURE);
}

// An exception from the target is not caught here: it ends the process, and libFuzzer reports the
// input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    (*s_Target)(std::string(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string text(data, size);
    // In about half of the calls, and whenever no number was replaced or the text grew past
    // maxSize, libFuzzer changes the bytes instead. ReplaceANumber worked on a copy, so data still
    // holds the input.
    if (random() % 2 == 0 || !ReplaceANumber(text, random) || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    return text.copy(data, maxSize);
}
