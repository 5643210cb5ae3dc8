/*
 * Runs a test part in a forked child that shares one anonymous memory record with its parent. The
 * child leaves its outcome in the record and then sleeps, so no destructor or exit handler of the
 * game runs there. The parent polls both the record and the child, kills and reaps the child, and
 * turns what it saw into a result.
 */
#include "tests/Support/KilledProcess.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
struct Report
{
    std::atomic<bool> IsReady;
    bool IsSuccess;
    char Text[64 * 1024];
};
} // namespace

Engine::Result<std::optional<std::string>> RunUntilKilled(const KilledPart& part)
{
    void* shared = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return Engine::Failure{"no shared memory"};
    auto& report = *new (shared) Report{};

    const pid_t child = fork();
    if (child == 0)
    {
        const Engine::Result<std::string> outcome = part();
        const std::string& text = outcome ? *outcome : outcome.Error();
        // The record starts zeroed and its last byte is left alone, so a text that is too long is
        // cut but still terminated.
        std::strncpy(report.Text, text.c_str(), sizeof report.Text - 1);
        report.IsSuccess = static_cast<bool>(outcome);
        // Set last, since the parent reads the other two fields once it sees this flag.
        report.IsReady = true;
        for (;;)
            pause();
    }

    int status = 0;
    bool hasEnded = false;
    while (!report.IsReady && !hasEnded)
    {
        // Zero means still running. Any other answer means that there is no child left to kill or
        // reap below.
        hasEnded = waitpid(child, &status, WNOHANG) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!hasEnded)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    const std::string text = report.Text;
    const bool isReady = report.IsReady, isSuccess = report.IsSuccess;
    munmap(shared, sizeof(Report));
    if (!isReady)
    {
        if (hasEnded && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return std::optional<std::string>();
        return Engine::Failure{"the child ended by itself"};
    }
    if (!isSuccess)
        return Engine::Failure{text};
    return std::optional(text);
}

Engine::Result<std::string> RunThenKill(const KilledPart& part)
{
    const Engine::Result<std::optional<std::string>> outcome = RunUntilKilled(part);
    if (!outcome)
        return Engine::Failure{outcome.Error()};
    if (!*outcome)
        return Engine::Failure{"the child ended by itself"};
    return **outcome;
}
