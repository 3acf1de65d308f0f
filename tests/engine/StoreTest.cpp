/*
 * Checks that saved values outlast other processes, kills, exceptions, damaged files and a lock
 * that is not given back. Several stores work on one folder, and reading through a newly made
 * Store shows what reached the disk rather than what the first one holds in memory. Forked
 * children play further copies of the game, and a bare SQLite connection plays one that hangs.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public EngineTest {
 protected:
  std::string contents(const std::string& name) const {
    std::ifstream stream(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  /// Another copy of the game, which counts up two values together.
  pid_t startCounting(int rounds) const {
    // The parent gets the child's id and returns here; the child gets 0 and goes on below.
    if (const pid_t child = fork()) return child;
    Store store(folder);
    for (int round = 0; round < rounds; ++round) {
      // Reading and writing in one go keeps another copy from writing between the two, which would
      // lose a count.
      store.together([&] {
        store.setInt("a", store.getInt("a", 0) + 1);
        store.setInt("b", store.getInt("b", 0) + 1);
      });
    }
    // Leaves without destructors or exit handlers. Otherwise the child would carry on with the
    // tests and clear away the scratch folder that the parent still uses.
    _exit(0);
  }

  const std::filesystem::path folder = files.path() / "data";
};

TEST_F(StoreTest, AnotherCopySeesEachValueAtOnce) {
  // The quote would end a string in SQL if the key were pasted into the statement.
  const std::string key = "x'); DROP TABLE saved; --";
  Store first(folder);
  Store second(folder);
  first.setInt(key, 1);
  EXPECT_EQ(second.getInt(key, 4), 1);
  second.setInt(key, -2);
  EXPECT_EQ(first.getInt(key, 4), -2);
  EXPECT_EQ(first.getInt("absent", 4), 4);
}

TEST_F(StoreTest, TwoCopiesLoseNothingOfEachOther) {
  // Both children are started before the first wait, since the list is built first, so they really
  // compete.
  for (const pid_t child : {startCounting(10), startCounting(10)}) waitpid(child, nullptr, 0);
  EXPECT_EQ(Store(folder).getInt("a", 0), 20);
}

TEST_F(StoreTest, AKillLeavesWholeWrites) {
  int before = 0;
  // Goes on past 20 rounds, up to 200, while no child has got as far as saving anything. The pause
  // grows by 1.7 milliseconds a round, so the kills land at different moments.
  for (int round = 0; round < 20 || (before == 0 && round < 200); ++round) {
    const pid_t child = startCounting(1'000'000);
    std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Store store(folder);
    // Both values are written together, so a kill may lose the last pair but never split one.
    EXPECT_EQ(store.getInt("a", 0), store.getInt("b", 0));
    EXPECT_GE(store.getInt("a", 0), before);
    before = store.getInt("a", 0);
  }
  EXPECT_GT(before, 0);
  EXPECT_THAT(rig.warnings(), testing::IsEmpty());
}

TEST_F(StoreTest, WritesThatBreakOffSaveNothing) {
  Store store(folder);
  const auto breakOff = [&] {
    store.setInt("a", 1);
    throw std::bad_alloc();
  };
  EXPECT_THROW(store.together(breakOff), std::bad_alloc);
  // This later write must not carry along the "a" that was given up.
  store.setInt("b", 2);
  EXPECT_EQ(Store(folder).getInt("a", 0), 0);
  EXPECT_EQ(Store(folder).getInt("b", 0), 2);
}

TEST_F(StoreTest, EachDamagedFileIsKeptAside) {
  Store(folder).setInt("a", 1);
  // The unnamed store above is gone by now, so the file is closed when it is read.
  const std::string sound = contents("progress.db");
  // Half of the file keeps a valid beginning, so the damage shows only further in: once the rest
  // is missing, once it is overwritten.
  const std::string firstPage = sound.substr(0, sound.size() / 2);
  int number = 0;
  for (const std::string& damaged :
       {std::string("not a database"), firstPage, firstPage + std::string(firstPage.size(), 'x')}) {
    files.write("data/progress.db", damaged);
    Store store(folder);
    EXPECT_EQ(store.getInt("a", 4), 4);
    store.setInt("a", 2);
    EXPECT_EQ(Store(folder).getInt("a", 4), 2);
    // The number rises with each damaged file, so an earlier one is not overwritten, and the bytes
    // are kept as they were.
    EXPECT_EQ(contents("progress.db.damaged-" + std::to_string(++number)), damaged);
    EXPECT_THAT(rig.warnings(), ElementsAre(HasSubstr("damaged")));
    rig.forgetWarnings();
  }
}

TEST_F(StoreTest, WhatCannotBeWrittenIsKeptUntilItCan) {
  // A plain file under the folder's name keeps the store from creating its database.
  files.write("data", "a file in the folder's place");
  Store store(folder);
  store.setInt("a", 1);
  store.setInt("a", 2);
  // Answered from memory, where the later of the two values has replaced the first.
  EXPECT_EQ(store.getInt("a", 0), 2);

  std::filesystem::remove(folder);
  // With the obstacle gone, the next write also saves the "a" that was waiting.
  store.setInt("b", 3);
  EXPECT_EQ(Store(folder).getInt("a", 0), 2);
  EXPECT_THAT(rig.warnings(), ElementsAre(HasSubstr("progress.db")));
}

TEST_F(StoreTest, ACopyThatHangsWithTheLockStallsUsOnlyOnce) {
  Store store(folder);
  store.setInt("a", 1);
  sqlite3* other = nullptr;
  sqlite3_open((folder / "progress.db").c_str(), &other);
  // The lock is held until the connection closes, as nothing ends this transaction.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 20; ++round) store.setInt("b", store.getInt("a", 0));
  // A wait of a second or more in each of the twenty rounds would break this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // Closing rolls the open transaction back and releases the lock.
  sqlite3_close(other);

  store.setInt("c", 1);
  // The value set during the lock was kept and saved with the next write.
  EXPECT_EQ(Store(folder).getInt("b", 0), 1);
  EXPECT_EQ(rig.warnings().size(), 1u);
}

}  // namespace
}  // namespace engine
