/*
 * Checks that an interrupted save costs at most the last change and never the profile. One test
 * forks a child that plays on the same data folder and saves a rising number of coins until it is
 * killed; the other runs the game on a file system that fails one chosen operation. Both then
 * launch normally and read the coins that the disk still holds. Each round goes on from the
 * balance found by the last, so the old and the new profile differ by one coin.
 */
#include "engine/Core/Random.h"
#include "engine/Storage/FileSystem.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "tests/Soak/Soak.h"
#include "tests/Support/ManagersJourney.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

using namespace Zendrik;

namespace
{
using Services::FullScreenKind;

// How the child saves: on the way to the background, or in its own time under each kind of full-screen ad.
const struct
{
    const char* Name;
    std::optional<FullScreenKind> Ad;
} WAYS[] = {{"on the way to the background", std::nullopt},
            {"under an interstitial", FullScreenKind::Interstitial},
            {"under a rewarded ad", FullScreenKind::Rewarded},
            {"under an app-open ad", FullScreenKind::AppOpen}};

class SaveSoak : public ManagersJourney
{
protected:
    int CoinsAtLaunch()
    {
        Boot();
        return Profile().Coin();
    }

    void Save(int coins)
    {
        Profile().SetCoin(coins);
        Game().Background();
        Game().Foreground();
    }

    // Coins from a run or an ad, with a full-screen ad over the game, as long as the game takes to write them.
    void EarnUnderAd(FullScreenKind kind)
    {
        auto& network = Use<Services::LocalAdNetwork>();
        // One ad is put up and left there, so later calls only earn and wait beneath it. Its
        // callbacks are empty because nothing here depends on how it ends.
        if (!network.Covering())
            network.Present(kind, {.Displayed = [] {},
                                   .Failed = [](const std::string&) {},
                                   .Clicked = [] {},
                                   .Rewarded = [] {},
                                   .Closed = [] {}});
        Profile().CurrencyCoinEarn(1, "soak");
        Game().Step(SAVED_WITHIN);
    }

    static constexpr double SAVED_WITHIN = 0.5; // seconds
};

// Fails the one operation that it is told to; a failed write gets half of its bytes out.
class FailingFileSystem final : public FileSystem
{
public:
    FailingFileSystem(const std::string& folder, std::atomic<int>& countdown)
        : FileSystem(folder), m_countdown(countdown)
    {
    }

    Result<std::string> Read(std::string_view path) const override { return Fails() ? FAULT : FileSystem::Read(path); }
    Result<> Flush(std::string_view path) override { return Fails() ? FAULT : FileSystem::Flush(path); }
    Result<> Remove(std::string_view path) override { return Fails() ? FAULT : FileSystem::Remove(path); }
    Result<> Rename(std::string_view from, std::string_view to) override
    {
        return Fails() ? FAULT : FileSystem::Rename(from, to);
    }
    Result<> Append(std::string_view path, std::string_view bytes) override
    {
        if (!Fails())
            return FileSystem::Append(path, bytes);
        // Of 100 bytes, 50 reach the file before the fault is reported, as when a disk fills up
        // midway.
        std::ignore = FileSystem::Append(path, bytes.substr(0, bytes.size() / 2));
        return FAULT;
    }

private:
    static inline const Failure FAULT{"the disk failed"};

    // Counts each operation and is true for just one: from 2, two operations pass, the third
    // fails, and those after it pass with a negative count. Starting at -1 means no failure.
    bool Fails() const { return m_countdown-- == 0; }

    // Owned by the test, which reads from it afterwards whether the failure was ever reached.
    std::atomic<int>& m_countdown;
};
} // namespace

TEST_F(SaveSoak, AKillLeavesTheOldProfileOrTheNewOne)
{
    // Shared and anonymous, so after the fork parent and child see the same counter; ordinary
    // memory would be copied.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>;
    Random random;
    for (int kills = SoakLength(10, 500); kills > 0; --kills)
    {
        // The parent's game must be closed before the fork, so that the child alone has the data
        // folder open.
        Quit();
        saved = -1;
        const auto& way = WAYS[random.Range(0, std::ssize(WAYS))];
        const pid_t child = fork();
        // The child never leaves this loop; only the kill ends it. The counter is set after a save
        // has returned: with 42 in it, the child may be anywhere in saving 43, so the disk may
        // hold either.
        if (child == 0)
            for (int coins = CoinsAtLaunch() + 1;; saved = coins++)
                way.Ad ? EarnUnderAd(*way.Ad) : Save(coins);

        // Waits for the first finished save. A child that dies before that makes waitpid return
        // its id instead of 0, which fails the test rather than leaving it to wait forever.
        while (saved < 0)
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
        // Up to 20 milliseconds, so that the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_THAT(CoinsAtLaunch(), testing::AnyOf(saved.load(), saved + 1)) << way.Name;
    }
    munmap(shared, sizeof saved);
}

TEST_F(SaveSoak, AFailureOfAnyFileOperationLeavesTheOldProfileOrTheNewOne)
{
    CoinsAtLaunch();
    Save(1000);

    std::atomic<int> countdown = -1;
    // Fails operation 0, then 1, and so on. If a round has only 12 operations, round 12 ends with
    // the countdown at 0: no operation was left to fail, and the loop stops.
    for (int operation = 0, old = 1000; countdown < 0; ++operation)
    {
        Quit();
        countdown = operation;
        m_options.BeforeLaunch = [&] { Provide<FileSystem, FailingFileSystem>(m_data.Path(), countdown); };
        // The failure may already strike in this launch, while the profile is being read; the
        // check below holds for that case too.
        const int changed = CoinsAtLaunch() + 1;
        Save(changed);
        Quit();

        // The next launch gets the ordinary file system back, so it shows what is really on the
        // disk.
        m_options.BeforeLaunch = nullptr;
        const int found = CoinsAtLaunch();
        ASSERT_THAT(found, testing::AnyOf(old, old + 1)) << "after a failure of operation " << operation;
        old = found;
    }
}
