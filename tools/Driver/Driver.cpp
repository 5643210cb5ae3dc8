/*
 * Stands in for the window, the clock and the player's hand. Touches go to the input service and
 * take effect when a frame runs; stepping, tapping and going back run their frames through Hitch,
 * the one place where the steering finger acts and the frame counter moves on. Positions are
 * flipped on their way in and out, so callers deal in pixels from the top left.
 */
#include "tools/Driver/Driver.h"

#include "engine/Core/Input.h"
#include "engine/Core/Screen.h"
#include "engine/Host/Offscreen.h"
#include "engine/Scene/Scenes.h"
#include "framework/ForceUpdate/UIPopUpForceUpdate.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Startup/Launch.h"
#include "services/Ads/Local/LocalAdNetwork.h"

namespace Drive
{
namespace
{
// Between pixels from the top left and the engine's, from the bottom left; the same both ways.
Vec2 Flip(Vec2 pixel)
{
    // On a screen 1920 high, y 100 becomes 1820, and 1820 becomes 100 again.
    return {pixel.x, Use<Screen>().Size().y - pixel.y};
}
} // namespace

Result<std::unique_ptr<Driver>> Driver::Launch(const Options& options)
{
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Driver> driver(new Driver(options));
    if (options.BeforeLaunch)
        options.BeforeLaunch();
    if (const Result<> host = ProvideHeadlessHost(options); !host)
        return Failure{host.Error()};
    Zendrik::Tunefurs::Launch();
    driver->m_notes.emplace();
    return driver;
}

void Driver::Step(double seconds)
{
    // Rounds to whole frames, but a positive time runs at least one: at 60 frames a second, 0.5 s
    // runs 30 frames, 0.001 s runs one and 0 none.
    for (int frames = std::max(RoundToInt(seconds * m_fps), seconds > 0 ? 1 : 0); frames > 0; --frames)
        StepFrame();
}

void Driver::Hitch(double seconds)
{
    // Where a host reads the touches, before the frame.
    if (m_steering && !m_application.IsPaused())
        m_steering->Act(seconds);
    RunHeadlessFrame(seconds);
    // Counted after the frame, so touches reported by the steering finger above carry the number
    // of the frame about to see them.
    ++m_frame;
}

void Driver::TouchDown(Vec2 pixel)
{
    Use<Input>().PressAt(Flip(pixel));
}

void Driver::TouchMove(Vec2 pixel)
{
    Use<Input>().MoveTo(Flip(pixel));
}

void Driver::TouchUp(Vec2 pixel)
{
    Use<Input>().ReleaseAt(Flip(pixel));
}

void Driver::Tap(Vec2 pixel)
{
    TouchDown(pixel);
    // At least one frame runs between press and release. While the application is paused the
    // steering finger does not act, so waiting for it to lift would not end.
    do
        StepFrame();
    while (Use<Input>().HasPendingTouch() && !m_application.IsPaused()); // the steering finger has to lift first
    TouchUp(pixel);
    StepFrame();
}

void Driver::Steer(bool isOn)
{
    // Switching on twice keeps the steering under way; switching off discards it, so the next
    // start is a fresh one.
    if (!isOn)
        m_steering.reset();
    else if (!m_steering)
        m_steering.emplace([this](const Touch& touch) {
            if (m_steered)
                m_steered({touch.Phase, Flip(touch.Position), m_frame});
        });
}

void Driver::Back()
{
    Use<Input>().PressBack();
    StepFrame();
}

Result<> Driver::Play(int songID)
{
    auto* game = Zendrik::GameManager::ExistingInstance();
    // Without a game manager yet, any id is answered as an unknown song.
    const Zendrik::SongRef song = game ? game->GetSongData(songID) : nullptr;
    if (!song)
        return Failure{"the catalogue has no song " + std::to_string(songID)};
    game->PlaySongWithMode(song);
    return {};
}

Result<> Driver::Screenshot(const std::string& file)
{
    return SaveScreenshot(file);
}

std::string Driver::Scene() const
{
    return Use<Scenes>().ActiveName();
}

std::vector<std::string> Driver::PopUps() const
{
    std::vector<std::string> names;
    for (const auto* update : Use<Scenes>().FindAll<Zendrik::UIPopUpForceUpdate>())
        names.push_back(update->Object().Name);
    if (const auto* manager = Zendrik::UIPopUpManager::TryInstance())
        for (const GameObject* popUp : manager->ShownPopUps())
            names.push_back(popUp->Name);
    return names;
}

std::vector<ReachableButton> Driver::Buttons() const
{
    std::vector<ReachableButton> buttons = Use<UISystem>().ReachableButtons();
    for (ReachableButton& button : buttons)
        button.Position = Flip(button.Position);
    return buttons;
}

std::string Driver::Ad() const
{
    // Indexed by the value of the ad's kind, so the order has to match that enumeration.
    constexpr const char* KINDS[] = {"interstitial", "rewarded", "app_open"};
    const Services::FullScreenAd* ad = Use<Services::LocalAdNetwork>().Covering();
    return ad ? KINDS[static_cast<int>(ad->Kind)] : "";
}
} // namespace Drive
