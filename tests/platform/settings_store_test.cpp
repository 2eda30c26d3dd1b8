/*
 * Checks that a finished save survives failing operations, a full disk, a killed process and
 * unreadable files. The tests save numbered generations whose first and last entries carry the
 * same number, so a mixed file gives itself away. FaultyFiles does the real work but records each
 * step and can fail at a chosen one. Each helper opens a store of its own and closes it again,
 * because a folder admits one store at a time.
 */
#include "platform/platform_test.h"
#include "platform/settings/settings_store.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Real files, of which the chosen operation fails. A failing write gets halfway, as on a full disk.
class FaultyFiles : public FileOperations
{
public:
    struct Plan
    {
        size_t failAt = 0; // From 1; 0 for never.
        std::vector<std::string> done;
    };

    explicit FaultyFiles(Plan& plan) : m_Plan(plan) {}

    FileHandle Create(const fs::path& path) override
    {
        Step("create");
        return FileOperations::Create(path);
    }

    void Write(const FileHandle& file, std::string_view bytes) override
    {
        // Half of the bytes are really in the file before the step can fail.
        FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
        Step("write");
        FileOperations::Write(file, bytes.substr(bytes.size() / 2));
    }

    void Sync(const FileHandle& file) override
    {
        Step("sync");
        FileOperations::Sync(file);
    }

    void Duplicate(const fs::path& from, const fs::path& to) override
    {
        Step("duplicate");
        FileOperations::Duplicate(from, to);
    }

    void Rename(const fs::path& from, const fs::path& to) override
    {
        Step("rename to " + to.filename().string());
        FileOperations::Rename(from, to);
    }

private:
    void Step(std::string name)
    {
        // Recorded before the check, so the failing step is listed too, as the last one. The list
        // is never empty at the check, so a failAt of 0 matches nothing.
        m_Plan.done.push_back(std::move(name));
        if (m_Plan.done.size() == m_Plan.failAt)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    // Belongs to the fixture, since the store owns this object and the test reads the plan after
    // the store is gone.
    Plan& m_Plan;
};

class SettingsStoreTest : public PlatformTest
{
protected:
    // A save whose first and last entries must agree, with enough between them to need many disk blocks.
    static void Fill(SettingsStore& store, int generation)
    {
        store.SetInt("a", generation);
        // The letter changes with the generation, for instance b for 1 and c for 2.
        store.SetString("m", std::string(20'000, static_cast<char>('a' + generation % 26)));
        store.SetInt("z", generation);
    }

    void SaveGeneration(int generation)
    {
        SettingsStore store(folder());
        Fill(store, generation);
        ASSERT_TRUE(store.Save());
    }

    // Opens the folder as the next start of the game would, so it also goes through any recovery.
    int LoadGeneration()
    {
        const SettingsStore store(folder());
        EXPECT_EQ(store.GetInt("a"), store.GetInt("z"));
        return store.GetInt("a");
    }

    SettingsStore OpenFaulty() { return SettingsStore(folder(), std::make_unique<FaultyFiles>(plan)); }
    fs::path File(const std::string& suffix = "") const { return folder() / ("prefs.json" + suffix); }

    FaultyFiles::Plan plan;
};

TEST_F(SettingsStoreTest, KeepsEachValueAndItsTypeForItsOwnerOnly)
{
    // Written as a difference because 2147483648 by itself doesn't fit an int.
    Settings().SetInt("int", -2'147'483'647 - 1);
    Settings().SetFloat("whole", 3.f);
    Settings().SetFloat("tenth", 0.1f);
    // JSON has no form for infinity, nor for the broken UTF-8 below. What becomes of the two isn't
    // checked, only that the other values survive beside them.
    Settings().SetFloat("endless", INFINITY);
    Settings().SetString("text", "\"é\"\n");
    Settings().SetString("not UTF-8", "\xff");
    Settings().Save();
    Settings().SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Settings().GetInt("int"), -2'147'483'647 - 1);
    EXPECT_EQ(Settings().GetFloat("whole"), 3.f);
    // A float isn't converted, even a whole one: asking for an int gives the fallback.
    EXPECT_EQ(Settings().GetInt("whole", 9), 9);
    EXPECT_EQ(Settings().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Settings().GetString("text"), "\"é\"\n");
    EXPECT_FALSE(Settings().HasKey("unsaved"));
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsStoreTest, AFlushSyncsBeforeItRenamesAndIsSkippedWithoutAChange)
{
    SaveGeneration(1);
    SettingsStore store = OpenFaulty();
    // The same values as those already saved, so there is nothing to write.
    Fill(store, 1);
    store.Save();
    EXPECT_THAT(plan.done, IsEmpty());

    Fill(store, 2);
    store.Save();
    store.Save();
    // The new content is complete and synced before any name changes. The old save then becomes
    // the backup, and only after that does the new file take the main name, so a whole save exists
    // at each point.
    EXPECT_THAT(plan.done, testing::ElementsAre("create", "write", "sync", "duplicate", "rename to prefs.json.bak",
                                                "rename to prefs.json", "sync"));
}

TEST_F(SettingsStoreTest, WhicheverOperationFailsTheNextStartFindsAWholeSave)
{
    SaveGeneration(1);
    // Fails one step later in each round until a save gets through. With the seven steps of a
    // normal save, that is the round with failAt at 8.
    for (size_t failAt = 1;; ++failAt)
    {
        SCOPED_TRACE(failAt);
        // Puts the same starting point back after the failure of the round before.
        SaveGeneration(2);
        plan = {.failAt = failAt};
        {
            SettingsStore store = OpenFaulty();
            Fill(store, 3);
            if (store.Save())
                break;
        }
        EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("No space left")));
        // If the step before the failed one was the rename to the main name, generation 3 is
        // already in place and only the last sync is missing. The size is checked first because a
        // failure at step 1 leaves no step before it.
        const bool wasReplaced = plan.done.size() > 1 && plan.done.end()[-2] == "rename to prefs.json";
        EXPECT_EQ(LoadGeneration(), wasReplaced ? 3 : 2);
        // The log was emptied above, so this sees only the loading, which must not have needed the
        // backup.
        EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
    }
    EXPECT_GT(plan.failAt, plan.done.size());
    EXPECT_EQ(LoadGeneration(), 3);
}

TEST_F(SettingsStoreTest, AFlushThatTheDiskRefusesIsTriedAgain)
{
    SaveGeneration(1);
    {
        SettingsStore store(folder());
        Fill(store, 2);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Less than the 20,000 characters of one entry, so the write breaks off midway. Only the
        // soft limit is lowered, since a lowered hard limit couldn't be raised again without
        // privileges.
        const rlimit tight{.rlim_cur = 10'000, .rlim_max = usual.rlim_max};
        // By default this signal ends the process; ignored, it leaves the write to fail with an
        // error.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool wasSaved = store.Save();
        // Put back before the checks, as the limit holds for each file that this process writes.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);

        EXPECT_FALSE(wasSaved);
        EXPECT_THAT(*ReadFile(File()), HasSubstr("\"z\": 1"));
        // Nothing was set since the failure, so the store must have kept the change as unsaved.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(LoadGeneration(), 2);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileItSavesLosesNoFinishedSave)
{
    std::mt19937 random(1);
    SaveGeneration(1);
    for (int round = 0; round < 60; ++round)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const FileHandle reading(ends[0]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // Reports each save that has finished, for as long as it lives.
            SettingsStore store(folder());
            for (int generation = store.GetInt("a") + 1;; ++generation)
            {
                Fill(store, generation);
                // A generation is reported only after its save has returned, so the parent never
                // hears of an unfinished one.
                if (!store.Save() || write(ends[1], &generation, sizeof generation) < 0)
                    _exit(1);
            }
        }
        // While the parent held a writing end itself, the pipe would never report its end and the
        // loop below would hang.
        close(ends[1]);

        int finished = 0;
        // Waits for a first finished save, so that the kill falls somewhere in the stream of saves
        // after it.
        ASSERT_GT(read(reading.descriptor(), &finished, sizeof finished), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGKILL);
        // The child has to be gone before the folder is opened again below.
        waitpid(child, nullptr, 0);
        // Reads up to the last report. At the end of the pipe `finished` keeps that value.
        while (read(reading.descriptor(), &finished, sizeof finished) > 0)
            continue;

        // The kill can fall between a save and its report: with 7 reported, the file may hold 7 or
        // 8, but nothing older.
        EXPECT_THAT(LoadGeneration(), testing::AnyOf(finished, finished + 1));
    }
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsSetAsideAndTheBackupTakesOver)
{
    SaveGeneration(1);
    // Leaves generation 2 in the main file and generation 1 in the backup.
    SaveGeneration(2);
    int number = 0;
    // An empty file, one cut off in the middle, a list in place of an object, a value of no usable
    // type, and a number too large for an int.
    for (const char* rubbish : {"", "{\"a\": 2, \"m\": \"cc", "[1]", "{\"a\": null}", "{\"a\": 3000000000}"})
    {
        WritePrivateFile(File(), rubbish);
        SettingsStore store(folder());
        EXPECT_EQ(store.GetInt("z"), 1);
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(HasSubstr("backup"), HasSubstr("kept as")));

        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(File(fmt::format(".unreadable-{}", ++number))), rubbish);
        // The main file is written anew from what the backup held, and the rubbish mustn't have
        // replaced the backup on the way.
        EXPECT_EQ(ReadFile(File()), ReadFile(File(".bak")));
    }
}

TEST_F(SettingsStoreTest, WithBothFilesUnreadableNeitherIsOverwrittenEvenIfMovingFailsAtFirst)
{
    WritePrivateFile(File(), "main");
    WritePrivateFile(File(".bak"), "backup");
    // Set before the store opens. Only the first step fails, so a later attempt to move the files
    // can succeed.
    plan.failAt = 1;
    SettingsStore store = OpenFaulty();
    // Two saves, because the second one turns the main file into the backup and would overwrite an
    // unreadable backup left in its place.
    for (const int generation : {1, 2})
    {
        Fill(store, generation);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(File(".unreadable-1")), "main");
    EXPECT_EQ(ReadFile(File(".bak.unreadable-1")), "backup");
}

TEST_F(SettingsStoreTest, ASecondGameOnTheSameFolderIsTurnedAway)
{
    const SettingsStore first(folder());
    EXPECT_THAT([&] { SettingsStore second(folder()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another game is already using")));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeOnlyCostsTheSaving)
{
    // A plain file stands where a parent folder is needed, so the data folder can't be created.
    WritePrivateFile(folder() / "file", "");
    SettingsStore store(folder() / "file" / "data");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("a"), 1);
}

} // namespace
} // namespace Platform
