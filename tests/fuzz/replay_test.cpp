/*
 * Runs the stored cases of each fuzz target as ordinary GoogleTest tests, one test for each name
 * in Makers(). A case passes when the target lets no exception out.
 */
#include "fuzz/targets/fuzz_target.h"
#include "platform/files.h"
#include "platform/run_state.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace Vexlo::Fuzz
{
namespace
{

std::vector<std::string> TargetNames()
{
    std::vector<std::string> names;
    for (const auto& [name, make] : Makers())
        names.push_back(name);
    return names;
}

class FuzzCases : public testing::TestWithParam<std::string>
{
    void TearDown() override { Platform::ResetRunState(); }
};

TEST_P(FuzzCases, BreakNoPromise)
{
    // A test program at build/tests/replay finds its cases in build/fuzz_cases.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::set<fs::path> files(fs::directory_iterator(build / "fuzz_cases" / GetParam()), {});
    ASSERT_FALSE(files.empty());
    // One target serves the whole folder, so a case meets the state that earlier ones left; the
    // sorted set fixes their order.
    const Target target = Makers().at(GetParam())();
    for (const fs::path& file : files)
        EXPECT_NO_THROW(target(Platform::ReadFile(file).value())) << file.filename();
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases, testing::ValuesIn(TargetNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Vexlo::Fuzz
