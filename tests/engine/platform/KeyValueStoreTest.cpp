/*
 * Runs the same checks over an in-memory store and an SQLite one through their common interface,
 * then tests what concerns the file alone: values outlive a reopen, a bad path is reported, and a
 * writer killed at work leaves a usable database. The parameterised fixture opens a new store for
 * each test in a temporary folder of its own. In the kill test a forked child reports each stored
 * counter through a pipe, and the parent compares the reopened file with the last report.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TestTempDir.h"

namespace {

// One store implementation to test; open takes a file path, which the memory store ignores.
struct StoreKind {
    const char* name;
    std::function<std::shared_ptr<eng::KeyValueStore>(const std::string& file)> open;
};

// GoogleTest finds this by argument lookup and uses it in messages; without it the parameter would
// be printed as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class StoreRoundTrip : public ::testing::TestWithParam<StoreKind> {
  protected:
    // Must stay declared before the store: members are built in order and destroyed in reverse, so
    // the folder exists when the store opens and is removed after the fixture lets go of the
    // store.
    TestTempDir dir;
    std::shared_ptr<eng::KeyValueStore> store = GetParam().open(dir.File("store.db"));
};

TEST_P(StoreRoundTrip, ValuesComeBackWithTheirKind) {
    ASSERT_TRUE(store);
    store->SetInt("level", 42);
    store->SetInt("negative", -7);
    store->SetFloat("volume", 0.25f);
    store->SetString("TripleGameData", "{\"level\":3,\"name\":\"周\"}");
    store->SetString("empty", "");
    store->SetString("nul", std::string("a\0b", 3));

    EXPECT_EQ(store->GetInt("level"), 42);
    EXPECT_EQ(store->GetInt("negative"), -7);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("TripleGameData"), "{\"level\":3,\"name\":\"周\"}");
    // A stored empty string is a value, not a missing key, so the default "x" must not come back.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));

    // A value of another kind, or none, reads as the caller's default.
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetFloat("level", 9.5f), 9.5f);
    EXPECT_EQ(store->GetString("level", "none"), "none");
    EXPECT_EQ(store->GetInt("missing", 5), 5);
    EXPECT_FALSE(store->HasKey("missing"));

    // Overwriting changes the kind.
    store->SetString("level", "43");
    EXPECT_EQ(store->GetInt("level", 0), 0);
    EXPECT_EQ(store->GetString("level"), "43");
}

TEST_P(StoreRoundTrip, DeleteOneAndAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the other keys alone.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("after", 3);
    EXPECT_EQ(store->GetInt("after"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreRoundTrip,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const std::string&) { return std::make_shared<eng::MemoryKeyValueStore>(); }},
        StoreKind{"Sqlite",
                  [](const std::string& f) { return eng::SqliteKeyValueStore::Open(f); }}),
    [](const auto& kind) { return std::string(kind.param.name); });

TEST(SqliteKeyValueStore, KeepsValuesAcrossReopenAndCreatesItsFolder) {
    TestTempDir dir;
    // Neither nested nor lumoro exists yet, so Open has to create both.
    std::string file = dir.File("nested/lumoro/store.db");
    {
        // The block ends this store's life before the file is opened again, so the values checked
        // below come from the disk.
        auto store = eng::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("LocalDataVersion", 8);
        store->SetString("sPlayerInfoOpenId", "desk_1");
        store->SetString("gone", "x");
        store->DeleteKey("gone");
    }
    auto store = eng::SqliteKeyValueStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("LocalDataVersion"), 8);
    EXPECT_EQ(store->GetString("sPlayerInfoOpenId"), "desk_1");
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST(SqliteKeyValueStore, OpenFailsCleanlyOnAFileThatIsNoDatabase) {
    TestTempDir dir;
    std::string error;
    // The path given is the folder itself, which SQLite cannot open as a database file.
    EXPECT_EQ(eng::SqliteKeyValueStore::Open(dir.path.string(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A child writes a counter and a save-sized text in a loop and tells us each
// committed value; we kill it at a random moment. The store must open, and
// hold the last value told (or the one after, committed before the report).
TEST(SqliteKeyValueStore, SurvivesAWriterKilledMidWrite) {
    TestTempDir dir;
    std::string file = dir.File("store.db");
    // A fixed seed repeats the same counts and pauses on each run, though the exact moment of the
    // kill still depends on scheduling.
    std::mt19937 dice(12345);
    int lastTold = -1;
    for (int round = 0; round < 50; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = eng::SqliteKeyValueStore::Open(file);
            // The child leaves with _exit so that it runs no destructors: the copy of dir it got
            // from fork would otherwise delete the folder the parent still uses.
            if (!store) _exit(3);
            // Continues after the stored counter, so the numbers keep rising over the rounds; an
            // empty store gives -1 + 1 = 0.
            for (int i = store->GetInt("counter", -1) + 1;; ++i) {
                // Length and letter both follow from i, so a torn or stale text is recognised: i =
                // 30 gives 4126 times 'e'. The save goes in before the counter as a separate
                // write, so a kill between the two leaves the save one step ahead.
                store->SetString("save",
                                 std::string(4096 + i % 997, static_cast<char>('a' + i % 26)));
                store->SetInt("counter", i);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // The parent must close its copy of the write end, or the reads below would never see the
        // end of the pipe after the child dies.
        close(fds[1]);
        int told = -1, value = 0;
        // Let it run past its first writes, then kill it mid-loop.
        int wanted = 1 + static_cast<int>(dice() % 20);
        // Waits for 1 to 20 reports, and stops early if the child exits and closes the pipe.
        for (int n = 0; n < wanted && read(fds[0], &value, sizeof value) == sizeof value; ++n)
            told = value;
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 3000));
        // SIGKILL cannot be caught, so the child gets no chance to close the database. Reports
        // already in the pipe survive it and are read next, to learn the last value told.
        kill(child, SIGKILL);
        while (read(fds[0], &value, sizeof value) == sizeof value) told = value;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // Fails if the child ended by itself with code 3 or 4 and was not killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        ASSERT_GT(told, lastTold) << "round " << round;

        auto store = eng::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(store) << "round " << round;
        int counter = store->GetInt("counter", -1);
        // With 9 as the last report, 10 is also right: the kill may fall after the counter is
        // stored and before it is written to the pipe.
        EXPECT_TRUE(counter == told || counter == told + 1) << "round " << round;
        std::string save = store->GetString("save");
        // The save written with the counter, or the one after it.
        auto matches = [&](int i) {
            return save == std::string(4096 + i % 997, static_cast<char>('a' + i % 26));
        };
        EXPECT_TRUE(matches(counter) || matches(counter + 1)) << "round " << round;
        // The stored counter is kept, not the told one, because the next child starts just above
        // it.
        lastTold = counter;
    }
}

}  // namespace
