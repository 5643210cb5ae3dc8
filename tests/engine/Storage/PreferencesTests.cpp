#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"
#include "tests/Support/EngineTest.h"

#include <condition_variable>
#include <thread>

using namespace Engine;

namespace
{
// A flash that may be slow or full: the preferences' flush can be held until it is let go, or made to fail. Each
// state of the preferences that reaches its place is noted with the thread that wrote it.
class SlowDisk final : public FileSystem
{
public:
    using FileSystem::FileSystem;

    struct Write
    {
        std::string Text;
        std::thread::id Thread;
    };

    Result<> Flush(std::string_view path) override
    {
        if (path.starts_with(Preferences::FILE_NAME))
        {
            std::unique_lock lock(m_mutex);
            ++m_flushesBegun;
            m_turn.notify_all();
            m_turn.wait_for(lock, std::chrono::seconds(3), [this] { return !m_isHeld; }); // or a waiting frame hangs
            if (std::exchange(m_isFailing, false))
                return Failure{"the disk is full"};
        }
        return FileSystem::Flush(path);
    }

    Result<> Rename(std::string_view from, std::string_view to) override
    {
        if (to == Preferences::FILE_NAME)
        {
            const std::scoped_lock lock(m_mutex);
            m_writes.push_back({Read(from).ValueOr(""), std::this_thread::get_id()});
        }
        return FileSystem::Rename(from, to);
    }

    void Hold(bool isHeld)
    {
        const std::scoped_lock lock(m_mutex);
        m_isHeld = isHeld;
        m_turn.notify_all();
    }

    void FailNextFlush()
    {
        const std::scoped_lock lock(m_mutex);
        m_isFailing = true;
    }

    // False if it did not come within a few seconds.
    bool AwaitFlushes(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_turn.wait_for(lock, std::chrono::seconds(5), [&] { return m_flushesBegun >= count; });
    }

    std::vector<Write> Writes()
    {
        const std::scoped_lock lock(m_mutex);
        return m_writes;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    bool m_isHeld = false;
    bool m_isFailing = false;
    int m_flushesBegun = 0;
    std::vector<Write> m_writes;
};

class PreferencesTest : public EngineTest
{
protected:
    void TearDown() override { m_disk.Hold(false); }

    // What a launch would find on disk now.
    int StoredInt(std::string_view key, int fallback = 0) { return Preferences(m_disk).GetInt(key, fallback); }

    SlowDisk& m_disk = Provide<FileSystem, SlowDisk>(m_folder.Path());
    Preferences& m_preferences = Provide<Preferences>(m_disk);
};
} // namespace

TEST_F(PreferencesTest, AChangeIsOnDiskWithinHalfASecondOfRealTimeWhateverHoldsTheGameAndAMomentIsOneWrite)
{
    const struct
    {
        const char* Name;
        float Scale;
        bool IsHeld; // as a full-screen ad holds the game
    } cases[] = {{"running", 1, false}, {"at a time scale of 0", 0, false}, {"held", 1, true}};

    for (int round = 1; const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        Time::SetScale(test.Scale);
        Time::SetHeld(test.IsHeld);
        const std::size_t writesBefore = m_disk.Writes().size();
        for (const char* key : {"first", "second", "third"}) // over less than the time that gathers them
        {
            m_preferences.SetInt(key, round);
            RunSeconds(0.03);
        }
        RunSeconds(0.5 - 0.09);
        m_preferences.WaitUntilWritten();

        for (const char* key : {"first", "second", "third"})
            EXPECT_EQ(StoredInt(key), round) << key;
        EXPECT_EQ(m_disk.Writes().size(), writesBefore + 1);
        ++round;
    }
}

// A phone's flash may take tens of milliseconds to flush, and the analytics change a key at every song's start.
TEST_F(PreferencesTest, NoFrameWaitsForAWriteAndTheWritesLandInOrderOffTheMainThread)
{
    m_disk.Hold(true);
    m_preferences.SetInt("coins", 1);
    RunSeconds(0.3);
    ASSERT_TRUE(m_disk.AwaitFlushes(1));

    // Were a frame to wait for the held write, these would never return.
    m_preferences.SetInt("coins", 2);
    RunSeconds(0.3);
    m_preferences.SetInt("coins", 3);
    RunSeconds(0.3);
    m_disk.Hold(false);
    m_preferences.WaitUntilWritten();

    std::vector<std::string> written;
    for (const SlowDisk::Write& write : m_disk.Writes())
    {
        written.push_back(write.Text);
        EXPECT_NE(write.Thread, std::this_thread::get_id());
    }
    EXPECT_EQ(written, (std::vector<std::string>{R"({"Integers":{"coins":1},"Texts":{}})",
                                                 R"({"Integers":{"coins":3},"Texts":{}})"}));

    // At the end, as when the game quits, the store waits for its last write: which still runs on its own thread.
    {
        Preferences closing(m_disk);
        closing.SetString("coins", "many");
    }
    EXPECT_EQ(Preferences(m_disk).GetString("coins"), "many");
    EXPECT_EQ(m_disk.Writes().size(), 3u);
    EXPECT_NE(m_disk.Writes().back().Thread, std::this_thread::get_id());
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTriedAgainAtTheNextOccasion)
{
    m_folder.Write(Preferences::FILE_NAME, "{broken");
    Preferences unreadable(m_disk);
    EXPECT_EQ(unreadable.GetInt("day", 99), 99);

    m_preferences.SetInt("day", 3);
    m_preferences.SetString("day", "Monday"); // one value to a key
    m_preferences.SetInt("coins", -7);
    m_disk.FailNextFlush();
    RunSeconds(0.3);
    m_preferences.WaitUntilWritten();
    RunFrames(1);
    ASSERT_FALSE(Log::History().empty());
    EXPECT_EQ(Log::History().back().Message.rfind("The preferences were not saved: ", 0), 0u);
    EXPECT_EQ(StoredInt("coins"), 0);

    m_application.SetPaused(true);
    m_preferences.WaitUntilWritten();
    const Preferences next(m_disk);
    EXPECT_EQ(next.GetInt("coins"), -7);
    EXPECT_EQ(next.GetString("day"), "Monday");
    EXPECT_EQ(next.GetInt("day", 99), 99);
}
