/*
 * Builds the rating popup from a template and handles its buttons. The builder wires the stars,
 * the text field and the other buttons to the one UIPopUpRateUs component on the root. The field's
 * text is copied into the popup at every change, so submitting reads that copy and not the field.
 * The star, refusal and cancel handlers record the answer before they close the popup; submitting
 * closes it only when there is some text.
 */
#include "framework/Review/UIPopUpRateUs.h"

#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Localization/ScriptLocalization.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Review/AppReviewManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik
{
namespace
{
constexpr int STAR_COUNT = 5;
constexpr int FEWEST_STARS_FOR_REVIEW = 4;

void AddStars(GameObject& card, UIPopUpRateUs& popup)
{
    GameObject& row = Row(card, 6);
    // Counts from 1, so the index handed to OnButtonStar is the number of stars itself. The lambda
    // copies it, since the loop variable is gone by the time a button is pressed.
    for (int index = 1; index <= STAR_COUNT; ++index)
    {
        const ButtonHandler rate{"OnButtonStar", Guarded(popup, [&popup, index] { popup.OnButtonStar(index); })};
        Button& button = BareButton(row, rate, At::Size(144));
        // The second argument grows with the index, from 0.19 for the first star to 0.47 for the
        // fifth.
        PopIn(Icon(*LookOf(button).Face, "Star", At::Fill()).Object(), 0.12f + 0.07f * static_cast<float>(index));
    }
}

void BuildRateUs(GameObject& root)
{
    auto& popup = root.Add<UIPopUpRateUs>();
    GameObject& card = Card(root, "Rate us", Palette::TANGERINE);
    card.Get<Layout>().Spacing = 22;
    card.Get<Layout>().PaddingEnd.y = 28;
    CloseButton(card, Handler(popup, OnButtonCancel));

    GameObject& stage = AddRect(card, "Stage", At::Size(400, 250));
    Sunburst(stage, Palette::SUN.WithAlpha(0.45f), At::Center().Size(360));
    Wiggle(Icon(stage, "Cat", At::Center().Size(250)).Object(), 6);
    Label(card, "Enjoying the music?", Typo::HEADING);
    AddStars(card, popup);

    Label(card, "Tap a star, or write to us", Typo::CAPTION);
    InputField& feedback = TextField(card, "What could be better?", At::Size(740, 200));
    feedback.Changed.Add(popup, [&popup](const std::string& text) { popup.OnReviewChanged(text); });

    Gap(card, 2);
    PrimaryButton(card, "Send feedback", Handler(popup, OnButtonSubmit));
    TextButton(card, "Don't ask again", Typo::CAPTION.Sized(40), Handler(popup, OnButtonNever));
}

const Template RATE_US(GameDataFilePath::UI_POPUP_RATE_US, BuildRateUs);
} // namespace

void UIPopUpRateUs::OnButtonStar(int index)
{
    starRate = index;
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_RATING, std::to_string(starRate));
    // With 4 stars the profile is marked and the store review begins; with 3 the rating is only
    // logged before the popup closes.
    if (starRate >= FEWEST_STARS_FOR_REVIEW)
    {
        ProfileManager::Instance().SetIsRated(true);
        // The routine belongs to the manager, which lives on across scenes, and not to this popup,
        // which closes right after.
        AppReviewManager::Instance().StartRequestReview();
    }
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnButtonNever()
{
    // The same flag that a high rating sets, so the profile does not tell a refusal from a rating.
    ProfileManager::Instance().SetIsRated(true);
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnButtonCancel()
{
    // A separate event from the one in TrackingClosePopup; this one marks the cancel button.
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE_REVIEW);
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnButtonSubmit()
{
    auto& popUps = UIPopUpManager::Instance();
    // Without text the popup stays open, so the player can still write. Only an empty string
    // counts as none: a single space passes.
    if (m_contentReview.empty())
        return popUps.CreateNotificationPopUp(ScriptLocalization::FAILED(), ScriptLocalization::WRITE_YOUR_FEEDBACK());

    ClosePopUp(true, false);
    popUps.CreateNotificationPopUp(ScriptLocalization::SUCCESS(), ScriptLocalization::THANKS_FOR_REVIEW());
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_REVIEW);
}

void UIPopUpRateUs::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_SHOW);
}

void UIPopUpRateUs::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE);
}
} // namespace Zendrik
