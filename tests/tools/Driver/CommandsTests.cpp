/*
 * Sends text commands to a launched game as a driver would and checks the JSON that comes back.
 * Both tests count on the clock standing at 0 after SetUp.
 */
#include "tests/Support/Journey.h"
#include "tools/Driver/Commands.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;

namespace
{
class DriverCommands : public Journey
{
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override
    {
        Launch();
        Game().Hitch(0);
    }

    // Parsing throws on anything that is not JSON, so refusals have to be valid JSON as well, even
    // for a line that is not valid UTF-8.
    Json Ask(const std::string& line) { return Json::parse(Drive::Execute(Game(), line)); }

    static std::vector<std::string> KeysOf(const Json& object)
    {
        std::vector<std::string> keys;
        for (const auto& item : object.items())
            keys.push_back(item.key());
        return keys;
    }
};

TEST_F(DriverCommands, TheStateIsWholeFromTheStartAndItsButtonsCanBeTapped)
{
    Json state = Ask("state");
    EXPECT_THAT(KeysOf(state), ElementsAre("ok", "clock", "scene", "popups", "buttons", "ad", "run", "profile"));
    EXPECT_THAT(KeysOf(state["run"]), ElementsAre("CurrentState", "NumTileTaked", "SumPerfect", "SumScore",
                                                  "MaxPerfectNote", "Coin", "Song_CurrentStar", "CurrentRunSpeed"));
    EXPECT_EQ(state["clock"], 0);
    EXPECT_EQ(state["profile"]["LifeAmount"], 3);
    EXPECT_EQ(Ask("songs")["ListSong"][0]["ID"], 1);

    // A trailing space and carriage return must not spoil a command.
    Ask("step 7 \r");
    Json button = Ask("state")["buttons"][0];
    ASSERT_EQ(button["name"], "OnButtonStartGame");
    Ask("tap " + button["x"].dump() + " " + button["y"].dump());
    Ask("steer on");
    Ask("step 6");
    EXPECT_THAT(KeysOf(Ask("notes")["notes"][0]), ElementsAre("IndexNote", "StartTime", "clock"));
    // Notes are handed over once: the line above took them, so asking again at the same clock
    // gives an empty list.
    EXPECT_EQ(Ask("notes")["notes"], Json::array());
}

TEST_F(DriverCommands, AMalformedCommandIsRefusedAndDoesNothing)
{
    // Among these, 1e39 fits a double but not a float, and 9999 is well formed but names no song.
    for (const char* line : {"", "\xff", "jump", "step", "step -1", "step nan", "step 1 2", "hitch 1e9", "tap 1",
                             "tap 1e39 1", "touch 1 1", "steer", "play one", "play 9999", "screenshot", "quit now"})
    {
        const Json answer = Ask(line);
        ASSERT_THAT(KeysOf(answer), ElementsAre("ok", "error")) << line;
        EXPECT_EQ(answer["ok"], false) << line;
    }
    EXPECT_EQ(Game().Clock(), 0);
    EXPECT_FALSE(Engine::App().WantsToQuit());
}
} // namespace
