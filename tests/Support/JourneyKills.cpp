// A flow that writes more than one file, killed just after each of its writes in turn, as a journal is tested.
#include "engine/Core/Services.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"
#include "tests/Support/Journey.h"
#include "tests/Support/KilledProcess.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <ranges>
#include <thread>
#include <unistd.h>

using testing::AssertionResult;

namespace
{
// Numbers the files that land in their place, and ends the process with SIGKILL just after the one that it is told to.
// Files land in the order in which the game asks for them: a write on the main thread begins once the preferences
// that were handed on before it are on disk. A write of the preferences on the main thread is noted, since it would
// hold a frame.
class KillingDisk final : public Engine::FileSystem
{
public:
    KillingDisk(const std::string& folder, std::optional<int> killAfter) : FileSystem(folder), m_killAfter(killAfter) {}

    Engine::Result<> Append(std::string_view path, std::string_view bytes) override
    {
        if (auto* preferences = Engine::TryUse<Engine::Preferences>();
            preferences && std::this_thread::get_id() == m_mainThread)
            preferences->WaitUntilWritten();
        return FileSystem::Append(path, bytes);
    }

    Engine::Result<> Rename(std::string_view from, std::string_view to) override
    {
        landing = to;
        return FileSystem::Rename(from, to);
    }

    // The last step of a write.
    Engine::Result<> FlushFolder(std::string_view path) override
    {
        const Engine::Result<> flushed = FileSystem::FlushFolder(path);
        const std::scoped_lock lock(m_mutex);
        if (landing == Engine::Preferences::FILE_NAME && std::this_thread::get_id() == m_mainThread)
            m_landed.push_back("preferences written on the main thread");
        else
            m_landed.push_back(landing);
        if (std::ssize(m_landed) == m_killAfter)
            kill(getpid(), SIGKILL);
        return flushed;
    }

    std::vector<std::string> Landed()
    {
        const std::scoped_lock lock(m_mutex);
        return m_landed;
    }

private:
    static inline thread_local std::string landing;

    const std::thread::id m_mainThread = std::this_thread::get_id();
    const std::optional<int> m_killAfter;
    std::mutex m_mutex;
    std::vector<std::string> m_landed;
};

void CopyFolder(const std::string& from, const std::string& to)
{
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}
} // namespace

void Journey::KillAfterEachWrite(const Step& flow, const std::function<void()>& check)
{
    Quit();
    const TemporaryFolder before;
    CopyFolder(m_data.Path(), before.Path());

    // Once whole, to number its writes.
    const Engine::Result<std::string> numbered = RunThenKill([&]() -> Engine::Result<std::string> {
        KillingDisk* disk = nullptr;
        m_options.BeforeLaunch = [&] {
            disk = &Engine::Provide<Engine::FileSystem, KillingDisk>(m_data.Path(), std::nullopt);
        };
        return Reported(flow(), [&] { return fmt::format("{}", fmt::join(disk->Landed(), "\n")); });
    });
    ASSERT_TRUE(numbered) << numbered.Error();
    std::vector<std::string> writes;
    for (const auto part : std::views::split(*numbered, '\n'))
        writes.emplace_back(part.begin(), part.end());
    ASSERT_THAT(writes, testing::Not(testing::Contains("preferences written on the main thread")));

    for (int write = 1; write <= std::ssize(writes); ++write)
    {
        SCOPED_TRACE(fmt::format("killed just after write {} of {}, of {}", write, writes.size(), writes[write - 1]));
        const TemporaryFolder folder;
        CopyFolder(before.Path(), folder.Path());
        m_options.DataFolder = folder.Path();
        m_options.BeforeLaunch = [&] { Engine::Provide<Engine::FileSystem, KillingDisk>(folder.Path(), write); };
        const Engine::Result<std::optional<std::string>> killed =
            RunUntilKilled([&] { return Reported(flow(), [] { return "the flow wrote fewer files this time"; }); });
        m_options.BeforeLaunch = nullptr;
        ASSERT_TRUE(killed) << killed.Error();
        check();
        Quit(); // before its folder goes
    }
    m_options.DataFolder = m_data.Path();
}
