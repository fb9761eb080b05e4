/*
 * Tests when the save service writes, what it reads back and what remains on disk when writing
 * goes wrong. Each write raises the counter "file-version" inside the file, so the tests count
 * writes by decoding it. The later tests provoke real system failures: a file size limit, an
 * unreadable path and a child process killed while saving.
 */
#include "economy/save/save_service.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "economy/foundation/zidu_economy_init.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

constexpr SaveKey kKey{"key"};

class SaveServiceTest : public EngineTest {
protected:
    std::string File() { return engine.dataFolder.Read(EconomySaveService::kFileName).value(); }
    // Gives 0 while there is no file, so "not written yet" can be compared like any other count.
    int WritesOnDisk() {
        return exists(path) ? std::get<int>(save::Decode(File()).at("file-version")) : 0;
    }

    const std::filesystem::path path = engine.dataFolder.Path(EconomySaveService::kFileName);
    ServiceRegistry registry;
    Contexts contexts;
    ZiduEconomyInit init{EconomyConfig{}};
    EconomySaveService saves;
};

TEST_F(SaveServiceTest, WritesGatherIntoOneFlushWhichAPauseBringsForward) {
    for (int second = 0; second < 10; ++second) {
        saves.SetInt(kKey, second);
        Step(60);
    }
    // The last change is 60 frames old here, so this makes 290 and the next step 310. The delay
    // runs anew from each change; counted from the first, a write would have come during the loop.
    Step(230);
    EXPECT_EQ(WritesOnDisk(), 0);
    Step(20);
    EXPECT_EQ(WritesOnDisk(), 1);

    saves.DeleteAllKey();
    engine.SetPaused(true);
    engine.SetPaused(false);
    // The pause has flushed the deletion, and no second write may follow: the counter stays at 2.
    // It also outlives DeleteAllKey.
    Step(400);
    EXPECT_EQ(save::Decode(File()), (save::Store{{"file-version", 2}}));
}

TEST_F(SaveServiceTest, AnEconomySaveWritesAtOnceAndAgainLaterAndOnlyThatIsAnnounced) {
    int announced = 0;
    // Stores the counter at the moment of the announcement: the final 2 shows that it came with
    // the second write and after the file was in place.
    saves.onCacheSaved.Subscribe(owner, [&] { announced = WritesOnDisk(); });
    init.Initialize();
    saves.SaveEconomy();
    EXPECT_EQ(WritesOnDisk(), 1);
    EXPECT_EQ(announced, 0);
    Step(310);
    EXPECT_EQ(announced, 2);
}

TEST_F(SaveServiceTest, AMissingOrMistypedValueGivesTheDefaultOrThrows) {
    EXPECT_THROW(saves.GetInt(kKey), std::out_of_range);
    EXPECT_EQ(saves.GetInt(kKey, 7), 7);
    EXPECT_FALSE(saves.HasKey(kKey));
    saves.SetString(kKey, "text");
    // A stored string asked for as an int gives the default like a missing key, but is logged.
    EXPECT_EQ(saves.GetInt(kKey, 7), 7);
    EXPECT_EQ(TakeLogged("another type"), 1);
}

TEST_F(SaveServiceTest, AnUncompressedFileStaysUntilItsCompressedCopyIsWritten) {
    const std::string plain = save::Encode({{"key", 3}, {"file-version", 8}});
    engine.dataFolder.Replace(EconomySaveService::kFileName, plain);
    EXPECT_EQ(saves.GetInt(kKey), 3);
    // Reading must not convert the file; only the next save replaces it.
    EXPECT_EQ(File(), plain);

    saves.PerformSave();
    EXPECT_TRUE(save::IsGzip(File()));
    EXPECT_EQ(save::Decode(File()), (save::Store{{"key", 3}, {"file-version", 9}}));
}

TEST_F(SaveServiceTest, AFilePutInPlaceIsCountedOnFromTheLargerCounter) {
    // Before any flush, then with 51 in memory.
    for (const auto& [copied, next] : {std::pair{50, 51}, {20, 52}, {80, 81}}) {
        engine.dataFolder.Replace(EconomySaveService::kFileName,
                                  save::Gzip(save::Encode({{"file-version", copied}})));
        saves.Initialize();
        EXPECT_EQ(saves.GetInt(EconomySaveService::kFileVersion), copied);
        saves.PerformSave();
        EXPECT_EQ(WritesOnDisk(), next) << copied;
    }
}

TEST_F(SaveServiceTest, AFullDiskKeepsThePreviousFileAndIsLogged) {
    saves.PerformSave();
    const std::string previous = File();
    saves.SetInt(kKey, 1);
    {
        // Files may grow no further than a few bytes: the write stops part way, as on a full disk.
        rlimit kept{};
        ::getrlimit(RLIMIT_FSIZE, &kept);
        // Going over the limit raises SIGXFSZ, which would end the process. When it is ignored,
        // the write fails with an error instead.
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = kept;
        full.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &full);
        engine.SetPaused(true);
        ::setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, ignored);
    }
    EXPECT_EQ(TakeLogged("Saving"), 1);
    EXPECT_EQ(File(), previous);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".new"));

    // The failed write has not lost the change: it is still in memory and goes out with the next
    // save.
    saves.PerformSave();
    EXPECT_TRUE(save::Decode(File()).contains("key"));
}

TEST_F(SaveServiceTest, AFileThatTheDiskWillNotGiveIsNoNewPlayer) {
    // A link to itself exists but cannot be opened. That must be told apart from a missing file,
    // or a new game would replace the player's save.
    std::filesystem::create_symlink(path, path);
    EXPECT_THROW(init.Initialize(), std::system_error);
    EXPECT_THROW(saves.PerformSave(), std::system_error);
    EXPECT_TRUE(is_symlink(path));
}

TEST_F(SaveServiceTest, AKillAtAnyMomentLeavesAWholeFileOfWholeTransactions) {
    constexpr std::int64_t kCoins = 1'000'000'000;
    init.Initialize();
    economy::Economy& library = init.library();
    const auto& offer = *library.catalog.Find<economy::VirtualTransaction>("buyXPBooster");
    library.wallet.Set(*library.catalog.Find<economy::Currency>("coin"), kCoins);

    // The parent never buys anything, so each child starts again from the full balance. The delay
    // before the kill grows by 13 microseconds a round, up to 2,587, to hit different moments of a
    // save.
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> saving{};
        ASSERT_EQ(pipe(saving.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child if the parent dies before killing it. The loop has no other end, and
            // a child stopped by the alarm or by an error fails the signal check below.
            alarm(60);
            LogFailure("The child", [&] {
                for (;;) {
                    library.transactions.BeginTransaction(offer);
                    saves.SaveEconomy();
                    // Only the first pass closes the pipe; later ones get -1, so no descriptor
                    // opened since is closed by mistake.
                    close(std::exchange(saving[1], -1));
                }
            });
            _exit(1);
        }
        // The pipe ends when the child has saved once.
        close(saving[1]);
        char nothing = 0;
        // A return of 0 means end of file, which needs every write end closed, the parent's own
        // copy included.
        ASSERT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        std::this_thread::sleep_for(round * 13us);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const auto record = economy::Record::FromJson(
            std::get<std::string>(save::Decode(File()).at("ES3GameFoundationSave")));
        // Each purchase adds an item entry of its own, so the entries count the purchases.
        const auto packs =
            std::ranges::count(record.items, "booster_Xp", &economy::Record::Item::definitionKey);
        ASSERT_GT(packs, 0);
        // Coins and packs must come from the same moment: after three purchases the balance is the
        // start less three prices. A half-recorded purchase would break this.
        ASSERT_EQ(record.balances.front().balance, kCoins - packs * offer.costs.front().amount);
    }
}

}  // namespace
}  // namespace zidu
