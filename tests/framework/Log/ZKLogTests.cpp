/*
 * Logs through each kind of call and compares the whole history, so a message too many fails as
 * well. Warning speaks up when its condition is false, a failed Assert throws without adding an
 * entry, and Initialize logs one last line before silence.
 */
#include "framework/Log/ZKLog.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

using ZKLogTest = EngineTest;

TEST_F(ZKLogTest, MessagesAreFormattedUntilInitializeSwitchesTheLogOff)
{
    ZKLog::Log("{not a format}");
    Common::LogTag("", "{1} {0}", 1, "two");
    ZKLog::Warning(true, "quiet");
    ZKLog::Warning(false, "loose", NewObject("Door"));
    ZKLog::LogErrorTag("[Tag]", 3);
    EXPECT_THROW(ZKLog::Assert(false, "{0}", 1), AssertionException);
    ZKLog::Initialize();
    ZKLog::LogError("unheard");

    std::vector<std::string> messages;
    for (const auto& entry : Engine::Log::History())
        messages.push_back(entry.Message);
    EXPECT_THAT(messages, testing::ElementsAre("{not a format}", " two 1", "loose (Door)", "[Tag] 3",
                                               "[VEVezuvivir] Logger enable: False"));
}
