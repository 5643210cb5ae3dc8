/*
 * Turns a line of text into a call on the driver and the outcome into a line of JSON. Execute
 * trims the line and hands it as a stream to Dispatch, which takes the first word and leaves the
 * rest to the handler of that command. Handlers read and check their values before they touch the
 * driver, so a refused line leaves the game as it was. Refusals are ordinary answers with ok set
 * to false and an error text.
 */
#include "tools/Driver/Commands.h"

#include "engine/Storage/Json.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tools/Driver/Driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Drive
{
namespace
{
using Json = nlohmann::ordered_json;

// In seconds, a day; at 60 frames a second that is already 5,184,000 frames for one command.
constexpr double LONGEST_STEP = 24 * 3600;

// True when the rest of the line is exactly these values.
bool Read(std::istream& line, auto&... values)
{
    std::string rest;
    // Reading stops at the first value that fails. The last part wants a further word to be
    // missing, so for two numbers "1 2" passes while "1" and "1 2 3" do not; blanks at the end do
    // no harm.
    return !((line >> values).fail() || ...) && !(line >> rest);
}

Json Refusal(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

Json Answer(const Result<>& result = {})
{
    return result ? Json{{"ok", true}} : Refusal(result.Error());
}

Json Songs()
{
    Json answer = Answer();
    // The text is parsed again so that the list nests as JSON instead of ending up as one quoted
    // string.
    answer["ListSong"] = Json::parse(ToJson(Zendrik::GameManager::Instance().Music_GetListSong()));
    return answer;
}

Json Notes(Driver& driver)
{
    Json answer = Answer();
    answer["notes"] = Json::array();
    // Fetching the notes empties the log, so a second call lists just those taken since.
    for (const TakenNote& note : driver.Notes())
        answer["notes"].push_back(
            {{"IndexNote", note.IndexNote}, {"StartTime", note.StartTime}, {"clock", note.Clock}});
    return answer;
}

Json RunRecord()
{
    using Run = Zendrik::Tunefurs::TF_GamePlay;
    return {{"CurrentState", static_cast<int>(Run::CurrentState)},
            {"NumTileTaked", Run::NumTileTaked},
            {"SumPerfect", Run::SumPerfect},
            {"SumScore", Run::SumScore},
            {"MaxPerfectNote", Run::MaxPerfectNote},
            {"Coin", Run::Coin},
            {"Song_CurrentStar", Zendrik::GameManager::Instance().Song_CurrentStar},
            {"CurrentRunSpeed", Zendrik::Tunefurs::SpeedGameController::CurrentRunSpeed}};
}

Json Steer(Driver& driver, std::istream& line)
{
    std::string setting;
    if (!Read(line, setting) || (setting != "on" && setting != "off"))
        return Refusal("give on or off");
    driver.Steer(setting == "on");
    return Answer();
}

Json State(const Driver& driver)
{
    Json buttons = Json::array();
    for (const ReachableButton& button : driver.Buttons())
    {
        Json& entry = buttons.emplace_back(Json{{"name", button.Name}});
        // The song key is present just for buttons that carry an item id.
        if (button.ItemId)
            entry["song"] = *button.ItemId;
        // Whole pixels from the top left, the same coordinates that tap and touch take, so a
        // client can send them straight back.
        entry["x"] = RoundToInt(button.Position.x);
        entry["y"] = RoundToInt(button.Position.y);
    }

    Json state = Answer();
    state["clock"] = driver.Clock();
    state["scene"] = driver.Scene();
    state["popups"] = driver.PopUps();
    state["buttons"] = buttons;
    // Null when no ad covers the screen, so the key is there in both cases.
    state["ad"] = driver.Ad().empty() ? Json() : Json(driver.Ad());
    state["run"] = RunRecord();
    state["profile"] = Json::parse(ToJson(Zendrik::ProfileManager::Instance().UserData));
    return state;
}

Json RunClock(Driver& driver, std::istream& line, void (Driver::*run)(double))
{
    double seconds = 0;
    // Zero is allowed: step 0 runs no frame, while hitch 0 runs one that lasts no time.
    if (!Read(line, seconds) || seconds < 0 || seconds > LONGEST_STEP)
        return Refusal("give the seconds, from 0 to a day's");
    (driver.*run)(seconds);
    return Answer();
}

Json Point(Driver& driver, std::istream& line, void (Driver::*touch)(Vec2))
{
    Vec2 pixel{0};
    if (!Read(line, pixel.x, pixel.y))
        return Refusal("give X and Y in pixels");
    (driver.*touch)(pixel);
    return Answer();
}

Json MoveFinger(Driver& driver, std::istream& line)
{
    std::string phase;
    // Takes the phase alone and leaves X and Y in the stream for Point. A missing phase stays
    // empty and falls through to the refusal.
    line >> phase;
    if (phase == "down")
        return Point(driver, line, &Driver::TouchDown);
    if (phase == "move")
        return Point(driver, line, &Driver::TouchMove);
    if (phase == "up")
        return Point(driver, line, &Driver::TouchUp);
    return Refusal("give down, move or up");
}

Json Dispatch(Driver& driver, std::istream& line)
{
    std::string command;
    // Skipping the blanks moves the stream to its end when no value follows, which the check for
    // commands without values needs, and lets a file name start at its first character.
    line >> command >> std::ws;
    if (command == "step")
        return RunClock(driver, line, &Driver::Step);
    if (command == "hitch")
        return RunClock(driver, line, &Driver::Hitch);
    if (command == "tap")
        return Point(driver, line, &Driver::Tap);
    if (command == "touch")
        return MoveFinger(driver, line);
    if (command == "steer")
        return Steer(driver, line);
    if (int songID = 0; command == "play")
        return Read(line, songID) ? Answer(driver.Play(songID)) : Refusal("give a song's id");
    // The rest of the line is the name, so it may contain spaces.
    if (std::string file; command == "screenshot")
        return std::getline(line, file) ? Answer(driver.Screenshot(file)) : Refusal("give a file's name");

    // The commands below take no values, so anything left over is refused here: "state" passes,
    // "state 1" does not. Commands with values have to be handled above this point.
    if (!line.eof())
        return Refusal("unknown command, or one that takes no values: " + command);
    if (command == "notes")
        return Notes(driver);
    if (command == "state")
        return State(driver);
    if (command == "songs")
        return Songs();

    if (command == "back")
        driver.Back();
    else if (command == "background")
        driver.Background();
    else if (command == "foreground")
        driver.Foreground();
    else if (command == "quit")
        App().Quit();
    else
        return Refusal("unknown command: " + command);
    return Answer();
}
} // namespace

std::string Execute(Driver& driver, const std::string& line)
{
    // For a blank line the search finds nothing, and its result plus one wraps to 0, which gives
    // an empty command and a refusal. Trimming the end also drops the carriage return of a CRLF
    // line and keeps blanks out of a screenshot's file name.
    std::istringstream words(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    // No indentation keeps the answer on one line. Bytes that are not valid UTF-8, such as in an
    // echoed command, are replaced instead of making the dump throw.
    return Dispatch(driver, words).dump(-1, ' ', false, Json::error_handler_t::replace);
}
} // namespace Drive
