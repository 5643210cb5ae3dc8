/*
 * Drives a launched game the way a player would and reports how that went. The waits are built on
 * one loop that steps frames until a condition holds or the game's clock runs out, and its failure
 * message describes the scene, pop-ups and buttons at that moment. Presses and ads are made from
 * those waits. Meanwhile each touch of the steering finger comes back through a callback to be
 * checked and recorded.
 */
#include "tests/Support/Journey.h"

#include "engine/Core/Screen.h"

#include <glm/geometric.hpp>

using testing::AssertionResult;

Journey::Journey()
{
    m_options.DataFolder = m_data.Path();
    m_options.Now = Engine::ParseIso8601("2027-01-05T10:00:00");
    m_options.Steered = [this](const Drive::SteeredTouch& touch) { Check(touch); };
}

void Journey::Launch(const std::string& settings)
{
    // The game before must be gone first, as both would use the same data folder.
    Quit();
    m_options.SettingsFile = m_scratch.Write("settings.json", settings);
    // The touches of the last game would otherwise be compared with the frame numbers of this one.
    m_steered.clear();
    auto driver = Drive::Driver::Launch(m_options);
    if (!driver)
        throw std::runtime_error(driver.Error());
    m_driver = *std::move(driver);
    if (m_beforeFirstFrame)
        m_beforeFirstFrame();
}

AssertionResult Journey::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tried before the deadline is looked at, so one that already holds costs no
    // frame, and one that comes true in the very last frame still counts.
    for (const double deadline = Game().Clock() + seconds; !condition(); Game().StepFrame())
        if (Game().Clock() > deadline)
            return testing::AssertionFailure() << "gave up after " << seconds << " s; " << Situation();
    return testing::AssertionSuccess();
}

AssertionResult Journey::Reaches(std::string_view scene, double seconds)
{
    return RunUntil([&] { return Game().Scene() == scene; }, seconds);
}

AssertionResult Journey::Shows(std::string_view popUp, double seconds)
{
    return RunUntil([&] { return IsShown(popUp); }, seconds);
}

AssertionResult Journey::Offers(std::string_view handler, double seconds)
{
    return RunUntil([&] { return FindButton(handler).has_value(); }, seconds);
}

AssertionResult Journey::ShowsAd(std::string_view kind, double seconds)
{
    return RunUntil([&] { return Game().Ad() == kind; }, seconds);
}

// Takes steps as functions, not results, so that a step runs only after the one before it has
// succeeded.
AssertionResult Journey::InTurn(std::initializer_list<Step> steps)
{
    for (const Step& step : steps)
        if (AssertionResult done = step(); !done)
            return done;
    return testing::AssertionSuccess();
}

// The text is fetched only on success, since what it reads may not exist otherwise.
Engine::Result<std::string> Journey::Reported(const AssertionResult& done, const std::function<std::string()>& text)
{
    if (!done)
        return Engine::Failure{done.message()};
    return text();
}

AssertionResult Journey::Press(std::string_view handler, std::optional<int> song)
{
    constexpr float STILL = 2; // pixels a frame
    std::optional<Engine::Vec2> place;
    const AssertionResult reached = RunUntil([&] {
        // Keeps the last place and looks again, so a tap needs two looks a frame apart: a button
        // going from 300 to 290 pixels is still sliding in, from 290 to 289 it is at rest. If it
        // vanishes, the comparison starts over.
        const auto before = std::exchange(place, FindButton(handler, song));
        return before && place && glm::distance(*before, *place) < STILL;
    });
    if (reached)
        Game().Tap(*place);
    return reached;
}

AssertionResult Journey::WatchAd(std::string_view kind)
{
    constexpr double WHOLE_AD = 3.1;
    if (const AssertionResult shown = ShowsAd(kind); !shown)
        return shown;
    Game().Step(WHOLE_AD);
    const AssertionResult closed = Press("CloseAd");
    // Lets the closing take effect before the caller goes on; the result returned is still that of
    // the press.
    Game().Step(0.3);
    return closed;
}

std::optional<Engine::Vec2> Journey::FindButton(std::string_view handler, std::optional<int> song)
{
    for (const Engine::ReachableButton& button : Game().Buttons())
        if (button.Name == handler && (!song || button.ItemId == song))
            return button.Position;
    return std::nullopt;
}

bool Journey::IsShown(std::string_view popUp)
{
    return std::ranges::count(Game().PopUps(), popUp) > 0;
}

std::string Journey::Situation()
{
    std::string text = "scene " + Game().Scene() + "; popups:";
    for (const std::string& popUp : Game().PopUps())
        text += " " + popUp;
    text += "; buttons:";
    for (const Engine::ReachableButton& button : Game().Buttons())
        text += " " + button.Name;
    return text;
}

void Journey::Check(const Drive::SteeredTouch& touch)
{
    const Engine::Vec2 window = Engine::Use<Engine::Screen>().Size();
    // The far edges are outside: in a window 1080 wide, 1079.5 is within and 1080 is not.
    const bool isWithin =
        touch.Pixel.x >= 0 && touch.Pixel.x < window.x && touch.Pixel.y >= 0 && touch.Pixel.y < window.y;
    const bool isAlone = m_steered.empty() || m_steered.back().Frame < touch.Frame;
    // Only the first fault is reported, because the exchange runs just when a touch is faulty and
    // marks it from then on. Otherwise one slip could fill the log, frame after frame.
    if (!(isWithin && isAlone) && !std::exchange(m_isSteeringFaulty, true))
        ADD_FAILURE() << "the steering finger " << (isWithin ? "touched twice in" : "left the window in") << " frame "
                      << touch.Frame << ", at " << touch.Pixel.x << ", " << touch.Pixel.y;
    m_steered.push_back(touch);
}
