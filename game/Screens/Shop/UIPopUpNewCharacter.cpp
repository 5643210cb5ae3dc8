/*
 * Runs the popup in which rewarded videos reveal a cat and then unlock it. SetUp stores the
 * closing callback and calls Refresh, which reads the cat and its percent from the profile and
 * starts FillTo; a progress video raises the stored percent and refreshes again. The progress
 * lives in the profile, while canClick holds off the buttons during the fill. The handlers here
 * leave through Finish, which reports whether the cat was unlocked.
 */
#include "game/Screens/Shop/UIPopUpNewCharacter.h"

#include "engine/Scene/Template.h"
#include "engine/Tween/Tween.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Shop/PrizeStage.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr int STEP = GameConfig::NEW_CHARACTER_PERCENT_UNIT;
constexpr float NO_THANKS_DELAY = 2;

void BuildNewCharacterPopUp(GameObject& root)
{
    auto& popup = root.Add<UIPopUpNewCharacter>();
    popup.shopDatabase = &CatShopDatabase::Instance();
    GameObject& card = Card(root, "Who's that cat?", Palette::GRAPE);

    GameObject& stage = PrizeStage(card, Palette::SKY);
    popup.catBg = Picture(stage, "", At::Center().Size(400));
    // Both pictures get the same icon at the same size. This one is tinted dark, so the part that
    // catFill has yet to cover shows as a silhouette.
    popup.catBg->Tint = Color::Hex(0x4A3A80);
    popup.catFill = Picture(stage, "", At::Center().Size(400));
    popup.catFill->Mode = ImageMode::FilledVertical;
    popup.txtPercent = Label(stage, "", Typo::TITLE, At::Bottom(0, -40).Size(400, 100));
    popup.fxCharacterFull = AddRect(stage, "Full");
    // The twinkle and the confetti added below start when shown, so FillTo sets both off by
    // activating this one object.
    popup.fxCharacterFull->SetActive(false);
    Sparkles(*popup.fxCharacterFull);
    Fanfare(*popup.fxCharacterFull);

    // Of a fixed height, so that the card stands still while its buttons come and go.
    GameObject& choices = AddRect(card, "Choices", At::Wide().Height(320));
    // The two ad buttons can share this place because progress is offered below 100 percent and
    // unlocking from 100 on. The two refusals share the bottom in the same way.
    const Place offer = At::Top(0, -36);
    const TextStyle refusal = Typo::CAPTION.Sized(48);
    popup.btnProgressAds =
        AdButton(choices, fmt::format("+{}%", STEP), Handler(popup, OnButtonProgressAds), offer).Object();
    popup.btnUnlock = Pulse(AdButton(choices, "Unlock", Handler(popup, OnButtonUnlock), offer).Object());
    popup.btnNext = TextButton(choices, "Next", refusal, Handler(popup, OnButtonClose), At::Bottom()).Object();
    popup.btnNothanks = TextButton(choices, "No thanks", refusal, Handler(popup, OnButtonClose), At::Bottom()).Object();
}

const Template NEW_CHARACTER_POPUP(GameDataFilePath::UI_POPUP_NEWCHARACTER, BuildNewCharacterPopUp);
} // namespace

void UIPopUpNewCharacter::SetUp(std::function<void(bool)> onClose)
{
    // Stored before Refresh, which finishes at once when there is no cat and needs the callback by
    // then.
    onClosePopUp = std::move(onClose);
    Refresh();
}

void UIPopUpNewCharacter::Refresh()
{
    const auto [catID, percent] = ProfileManager::Instance().NewCharacterProgress();
    const CatShopModel* cat = shopDatabase->GetCat(catID);
    if (!cat)
        return Finish(false, false);

    for (const Handle<GameObject>& object : {btnNext, btnUnlock, btnNothanks, fxCharacterFull})
        object->SetActive(false);
    // Below 100 percent this button stays in view during the fill, though canClick keeps it from
    // acting. The others return when FillTo is done.
    btnProgressAds->SetActive(percent < FULL_PERCENT);
    catBg->Picture = catFill->Picture = cat->Icon;
    // Ends an earlier FillTo, so that just one at a time sets the buttons.
    StopAllRoutines();
    StartRoutine(FillTo(percent));
}

Task UIPopUpNewCharacter::FillTo(int percent)
{
    const auto show = [this, percent](float progress) {
        // Replays the latest step alone. If STEP were 20, a percent of 60 would run the label from
        // 40% to 60% and FillAmount from 0.4 to 0.6.
        const float shown = Lerp(static_cast<float>(percent - STEP), static_cast<float>(percent), progress);
        catFill->FillAmount = shown / FULL_PERCENT;
        txtPercent->Value = fmt::format("{}%", RoundToInt(shown));
    };
    canClick = false;
    // Draws the starting point at once, before the tween takes over.
    show(0);
    const Tween fill = Animate(*this, tweenDuration, show).SetEase(tweenEase);
    while (fill.IsPlaying())
        co_await NextFrame();

    canClick = true;
    // Steps are added without a cap, so the percent can pass 100 if STEP doesn't divide it evenly.
    const bool isFull = percent >= FULL_PERCENT;
    btnProgressAds->SetActive(!isFull);
    btnNext->SetActive(!isFull);
    btnUnlock->SetActive(isFull);
    fxCharacterFull->SetActive(isFull);
    if (!isFull)
        co_return;
    // Unlock can already be pressed during this wait; it is the refusal that comes late.
    co_await Seconds(NO_THANKS_DELAY);
    btnNothanks->SetActive(true);
}

void UIPopUpNewCharacter::OnButtonProgressAds()
{
    if (!canClick)
        return;
    SoundManager::Instance().PlayButtonSound();
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, [this] { AddProgress(); }), {},
                                             AdsManager::ADD_MORE_NEWCHARACTER_PROGRESS);
}

void UIPopUpNewCharacter::AddProgress()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_GET_MORE_NEW_CHARACTER_PROGRESS);
    auto& profile = ProfileManager::Instance();
    // Read again when the reward arrives, not kept from the press, so the step is added to the
    // current value. The cat's ID goes back unchanged.
    const auto [catID, percent] = profile.NewCharacterProgress();
    profile.SetNewCharacterProgress({catID, percent + STEP});
    Refresh();
}

void UIPopUpNewCharacter::OnButtonUnlock()
{
    if (!canClick)
        return;
    SoundManager::Instance().PlayButtonSound();
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, [this] { Unlock(); }), {},
                                             AdsManager::UNLOCK_NEW_CHARACTER);
}

void UIPopUpNewCharacter::Unlock()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_NEW_CHARACTER);
    auto& profile = ProfileManager::Instance();
    // Read once, before the profile is changed, so that the same cat is unlocked and made current.
    const int catID = profile.NewCharacterProgress().x;
    profile.UnlockCat(catID);
    profile.SetCurrentCatID(catID);
    Finish(false, true);
}

void UIPopUpNewCharacter::OnButtonClose()
{
    if (canClick)
        Finish(true, false);
}

// Closing comes before the callback, which may be empty. The sound is asked for just by the close
// buttons: Unlock follows a press that has already clicked, and Refresh can end here with no press
// at all.
void UIPopUpNewCharacter::Finish(bool hasSound, bool unlocked)
{
    ClosePopUp(hasSound, false);
    if (onClosePopUp)
        onClosePopUp(unlocked);
}
} // namespace Zendrik::Tunefurs
