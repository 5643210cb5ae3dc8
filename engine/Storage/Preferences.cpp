#include "engine/Storage/Preferences.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Json.h"
#include "engine/Tasks/MainThreadQueue.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine
{
BOOST_DESCRIBE_STRUCT(Preferences::Values, (), (Integers, Texts))

// Holds only the newest of the values that wait, so each write carries a later state than the one before it.
struct Preferences::Writer
{
    Writer(FileSystem& files, Values written) : Files(files), Written(std::move(written)) {}

    ~Writer()
    {
        // The thread writes what is waiting before it stops.
        if (Thread.joinable())
        {
            Thread.request_stop();
            Thread.join();
        }
    }

    void Hand(Values values)
    {
        {
            const std::scoped_lock lock(Mutex);
            Waiting = std::move(values);
            if (!Thread.joinable())
                Thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
        }
        Turn.notify_all();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(Mutex);
        Turn.wait(lock, [this] { return !Waiting && !IsWriting; });
    }

    void Serve(std::stop_token stop)
    {
        std::unique_lock lock(Mutex);
        while (Turn.wait(lock, stop, [this] { return Waiting.has_value(); }))
        {
            Values values = *std::exchange(Waiting, std::nullopt);
            IsWriting = true;
            lock.unlock();
            Write(values);
            lock.lock();
            IsWriting = false;
            Turn.notify_all();
        }
    }

    // On the writer's thread alone.
    void Write(const Values& values)
    {
        if (values == Written) // what a failed write leaves on disk too, since a write is whole or not at all
            return;
        if (const Result<> written = Files.Write(FILE_NAME, ToJson(values)); !written)
        {
            Results.Enqueue([error = written.Error()] { Log::Error("The preferences were not saved: " + error); });
            IsRetryWanted = true;
            return;
        }
        Written = values;
    }

    FileSystem& Files;
    MainThreadQueue& Results = Use<MainThreadQueue>(); // made before the store, so that it outlives it
    Values Written;                                    // as on disk
    std::atomic<bool> IsRetryWanted = false; // for the main thread: the next occasion writes even without a change

    std::mutex Mutex;
    std::condition_variable_any Turn;
    std::optional<Values> Waiting;
    bool IsWriting = false;
    std::jthread Thread; // last, so that it has stopped before the rest goes
};

Preferences::Preferences(FileSystem& files)
    : m_values(FromJson<Values>(files.Read(FILE_NAME).ValueOr("")).ValueOr({})),
      m_writer(std::make_unique<Writer>(files, m_values))
{
}

Preferences::~Preferences()
{
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto found = m_values.Integers.find(key);
    return found != m_values.Integers.end() ? found->second : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.Texts.find(key);
    return found != m_values.Texts.end() ? found->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    if (const auto found = m_values.Integers.find(key); found != m_values.Integers.end() && found->second == value)
        return;
    DeleteKey(key);
    m_values.Integers.emplace(key, value);
    Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    if (const auto found = m_values.Texts.find(key); found != m_values.Texts.end() && found->second == value)
        return;
    DeleteKey(key);
    m_values.Texts.emplace(key, value);
    Changed();
}

void Preferences::DeleteKey(std::string_view key)
{
    if (m_values.Integers.erase(std::string(key)) + m_values.Texts.erase(std::string(key)) > 0)
        Changed();
}

void Preferences::Changed()
{
    if (!m_changedAt)
        m_changedAt = Time::RealNow();
}

void Preferences::EndStep()
{
    if (m_changedAt && Time::RealNow() >= *m_changedAt + MIN_TIME_SAVE)
        Save();
}

void Preferences::Save()
{
    if (!m_changedAt && !m_writer->IsRetryWanted.exchange(false))
        return;
    m_changedAt.reset();
    m_writer->Hand(m_values);
}

void Preferences::WaitUntilWritten()
{
    m_writer->WaitUntilIdle();
}
} // namespace Engine
