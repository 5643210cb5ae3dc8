/*
 * Runs two clocks from Show onwards: one down to the moment the ad is due, and a longer one that
 * closes the screen when it runs out. The closing of an interstitial ends the screen sooner, and
 * both ways lead to the base's Close, which hides it. Build must have filled the handles before
 * Show is called.
 */
#include "framework/UI/Loading/UILoadingScreenBreakAds.h"

#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/Time.h"
#include "framework/UI/Kit/Kit.h"

#include <fmt/core.h>

namespace Zendrik
{
void UILoadingScreenBreakAds::Build(GameObject& root)
{
    auto& screen = root.Add<UILoadingScreenBreakAds>();
    Backdrop(root);
    Sunburst(root, WHITE.WithAlpha(0.3f), At::Center(0, 230).Size(1000));
    Bob(Icon(root, "Ad", At::Center(0, 230).Size(380)).Object());
    screen.m_txtAdsBreak = Label(root, DES_AD_BREAK, Typo::TITLE, At::Center(0, -110).Size(960, 130));

    GameObject& dial = Box(root, Palette::INK, ShapeStyle::ROUND, At::Center(0, -360).Size(220)).Object();
    screen.m_groupCountdownClose = dial;
    screen.m_imgLoadingPercent = Picture(dial, "Ads/CountdownRing", At::Fill(10));
    screen.m_imgLoadingPercent->Mode = ImageMode::FilledRadial;
    screen.m_txtCountdownClose = Label(dial, "", Typo::TITLE, At::Fill());
}

void UILoadingScreenBreakAds::Awake()
{
    // The event may come when the screen has already closed by itself. The close action has been
    // taken out by then, so Close merely hides the screen again.
    Ads::ZKAdsEvent::Interstitial::OnAdClosedEvent.Add(*this, [this](const Ads::ZKAdInfo&) { OnInterstitialClosed(); });
}

void UILoadingScreenBreakAds::Show(Action onClose, float timeCountdownShow, bool isDisplayTimeClose)
{
    UILoadingScreenBase::Show(std::move(onClose), timeCountdownShow, isDisplayTimeClose);
    // A lead time of 3 gives 3 + 5 = 8 seconds in all.
    m_timeCountdown = timeCountdownShow + TIME_AUTO_CLOSE;
    // Remembered apart because the lead time itself runs down to 0, after which the text must
    // still show the countdown's wording.
    m_hasCountdownShow = timeCountdownShow > 0;

    // The dial appears only without a lead time; with one, the text does the counting.
    m_groupCountdownClose->SetActive(isDisplayTimeClose && !m_hasCountdownShow);
    if (!isDisplayTimeClose)
        m_txtAdsBreak->Value = DES_AD_BREAK;
    // Fills in the new values at once, so that the screen need not wait for its first Update. It
    // relies on the fields set above.
    ShowCountdowns();
}

void UILoadingScreenBreakAds::Update()
{
    m_timeCountdown -= Time::Delta();
    // Held at 0, so that the text stays at "0s" while the ad is awaited.
    m_timeCountdownShow = std::max(0.0f, m_timeCountdownShow - Time::Delta());
    ShowCountdowns();
    if (m_timeCountdown <= 0)
        Close();
}

void UILoadingScreenBreakAds::ShowCountdowns()
{
    if (m_hasCountdownShow)
        m_txtAdsBreak->Value = fmt::format(DES_FORMAT, RoundToInt(m_timeCountdownShow));
    // With 2 seconds left the ring is 2 / 5 = 0.4 full. The clamp matters at the end, as Update
    // draws once more after the clock has passed zero.
    if (m_isDisplayTimeClose && m_imgLoadingPercent)
        m_imgLoadingPercent->FillAmount = Clamp01(m_timeCountdown / TIME_AUTO_CLOSE);
    if (m_isDisplayTimeClose && m_txtCountdownClose)
        m_txtCountdownClose->Value = std::to_string(RoundToInt(m_timeCountdown));
}
} // namespace Zendrik
