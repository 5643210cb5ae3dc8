/*
 * Shows a card with a turning spinner and a word whose dots come and go, all moved by hand in
 * Update. The same method adds up the waiting time and closes the screen at the limit. The
 * countdown arguments of Show are stored by the base but change nothing here.
 */
#include "framework/UI/Loading/UILoadingScreenDefault.h"

#include "engine/Core/Time.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik
{
void UILoadingScreenDefault::Build(GameObject& root)
{
    auto& screen = root.Add<UILoadingScreenDefault>();
    Box(root, Palette::NIGHT.WithAlpha(0.7f), 0, At::Fill());
    GameObject& card = PopIn(Panel(root, Palette::GRAPE, At::Center().Size(560, 600)).Object());
    screen.m_loadingCircle = Icon(card, "Spinner", At::Center(0, 70).Size(370)).Object();
    Bob(Icon(card, "Cat", At::Center(0, 70).Size(170)).Object(), 6);

    // Set from the left, so that the word stays put as the dots come and go.
    screen.m_txtLoading = Label(card, TEXT_LOADING, Typo::TITLE.Left(), At::Center(44, -190).Size(440, 120));
}

void UILoadingScreenDefault::Show(Action onClose, float timeCountdownShow, bool isDisplayTimeClose)
{
    UILoadingScreenBase::Show(std::move(onClose), timeCountdownShow, isDisplayTimeClose);
    // Without this reset, a screen that had once run out of time would close on the first Update
    // of its next showing.
    m_totalTimeWait = 0;
}

void UILoadingScreenDefault::Update()
{
    constexpr float DEGREES_PER_SECOND = -100;
    const float seconds = Time::RealDelta();

    m_timeCount += seconds;
    if (m_timeCount >= TIME_ANIMATION_STEP)
    {
        m_timeCount = 0;
        // The dots go 0, 1, 2, 3 and back to 0, so a round takes four steps, at least 1.2 seconds.
        m_dotLoadingText = (m_dotLoadingText + 1) % 4;
        m_txtLoading->Value = TEXT_LOADING + std::string(m_dotLoadingText, '.');
    }
    // Scaled by the frame's time, so a full turn takes 3.6 seconds at any frame rate.
    m_loadingCircle->Local.Rotation *= Euler(0, 0, DEGREES_PER_SECOND * seconds);

    m_totalTimeWait += seconds;
    if (m_totalTimeWait >= MAX_TIME_LOADING)
        Close();
}
} // namespace Zendrik
