/*
 * Builds the frame's objects from a template and runs the countdown that guards its close button.
 * SetupAds stores the close callback, starts the count and shows the MREC; Update then counts down
 * until ShowCountdown swaps the counter for the button, and OnButtonClose ends the run.
 * ShowCountdown also sets the flag that lets Update go on, so nothing counts before SetupAds.
 */
#include "ads/CustomAds/MAXMRecFullScreen.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Template.h"
#include "framework/Ads/AdsManager.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Ads
{
namespace
{
constexpr float TALLEST_TABLET = 1.6f; // height over width

void BuildMRecFullScreen(GameObject& root)
{
    auto& overlay = root.Add<MAXMRecFullScreen>();
    root.Add<Canvas>(SortOrder::BANNER - 1); // the MREC itself lies over it
    overlay.m_canvasScaler = root.Add<CanvasScaler>();
    Backdrop(root);

    GameObject& board = SafeArea(root);
    // One place serves both the button and the counter, since ShowCountdown keeps just one of them
    // active.
    const Place corner = At::TopRight(-40, -40).Size(132);
    overlay.m_btnClose = IconButton(board, "Close", Palette::CORAL, Handler(overlay, OnButtonClose), corner).Object();
    overlay.m_objCountdown = Box(board, Palette::NIGHT.WithAlpha(0.5f), ShapeStyle::ROUND, corner).Object();
    overlay.m_txtCountdown = Label(*overlay.m_objCountdown, "", Typo::BOLD, At::Fill());
}

const Template MREC_FULL_SCREEN(std::string(AdsManager::PATH_MREC_FULLSCREEN), BuildMRecFullScreen);
} // namespace

void MAXMRecFullScreen::Awake()
{
    if (!m_isManualScale)
        DoScale();
}

void MAXMRecFullScreen::DoScale()
{
    const Vec2 screen = Use<Screen>().Size();
    // A 1536 by 2048 screen gives 1.33 and takes m_scaleTablet; 1080 by 1920 gives 1.78 and takes
    // m_scaleMobile.
    m_canvasScaler->MatchWidthOrHeight = screen.y / screen.x < TALLEST_TABLET ? m_scaleTablet : m_scaleMobile;
}

void MAXMRecFullScreen::SetupAds(Action onClose)
{
    m_onCloseAds = std::move(onClose);
    m_timeCount = TIME_COUNTDOWN;
    ShowCountdown();
    AdsManager::Instance().ShowMRec();
}

void MAXMRecFullScreen::Update()
{
    if (!m_isCountDownAdsTime)
        return;
    m_timeCount -= Time::Delta();
    ShowCountdown();
}

void MAXMRecFullScreen::ShowCountdown()
{
    // Rounding up holds the button back for the whole time: 0.2 seconds left still shows 1.
    const int secondsLeft = static_cast<int>(std::ceil(m_timeCount));
    m_isCountDownAdsTime = secondsLeft > 0;
    m_txtCountdown->Value = std::to_string(secondsLeft);
    m_objCountdown->SetActive(m_isCountDownAdsTime);
    m_btnClose->SetActive(!m_isCountDownAdsTime);
}

void MAXMRecFullScreen::OnButtonClose()
{
    AdsManager::Instance().HideMRec();
    AdsManager::Instance().ManualRefreshMRec();
    if (m_onCloseAds)
        m_onCloseAds();
    Object().SetActive(false);
}
} // namespace Zendrik::Ads
