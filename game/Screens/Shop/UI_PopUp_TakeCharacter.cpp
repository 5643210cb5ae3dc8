/*
 * Shows a cat as a gift with a single Claim button. TakeFirstGift and SetUp find the cat in
 * different ways and both end in Give, which fills in the picture and name and records the cat in
 * the profile. OnButtonClaim then closes the popup, announces the cat and runs the action that
 * Give stored.
 */
#include "game/Screens/Shop/UI_PopUp_TakeCharacter.h"

#include "engine/Scene/Template.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Shop/PrizeStage.h"

namespace Zendrik::Tunefurs
{
namespace
{
void BuildTakeCharacterPopUp(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_TakeCharacter>();
    popup.catShop = &CatShopDatabase::Instance();
    GameObject& card = Card(root, "A new friend!");

    GameObject& stage = PrizeStage(card, Palette::TANGERINE);
    // Picture and name are built empty; Give fills them through the handles kept on the popup.
    popup.iconCharacter = Picture(stage, "", At::Center().Size(400));
    Wiggle(PopIn(popup.iconCharacter->Object(), 0.2f), 5);
    Sparkles(stage);
    Fanfare(stage);

    popup.txtName = Label(card, "", Typo::HEADING.Sized(64), At::Wide(60).Height(80));
    Paragraph(card, "wants to run with you", Typo::CAPTION.Sized(40));
    Pulse(PrimaryButton(card, "Claim", Handler(popup, OnButtonClaim)).Object(), 0.03f);
}

const Template TAKE_CHARACTER_POPUP(GameDataFilePath::UI_POPUP_TAKECHARACTER, BuildTakeCharacterPopUp);
} // namespace

void UI_PopUp_TakeCharacter::TakeFirstGift(Action onTakedCharacter)
{
    Give(catShop->FindCatFirstWinGame(), std::move(onTakedCharacter));
}

void UI_PopUp_TakeCharacter::SetUp(int idCatUnlocked, Action onTakedCharacter)
{
    Give(catShop->GetCat(idCatUnlocked), std::move(onTakedCharacter));
}

// A null cat returns before anything is stored or unlocked. Otherwise the profile changes here,
// not on Claim, so the player keeps the cat however the popup is left.
void UI_PopUp_TakeCharacter::Give(const CatShopModel* cat, Action onTakedCharacter)
{
    if (!cat)
        return ClosePopUp(false, false);

    _onTakedCharacter = std::move(onTakedCharacter);
    iconCharacter->Picture = cat->Icon;
    txtName->Value = cat->Name;
    ProfileManager::Instance().UnlockCat(cat->ID);
    ProfileManager::Instance().SetCurrentCatID(cat->ID);
}

void UI_PopUp_TakeCharacter::OnButtonClaim()
{
    ClosePopUp(true, false);
    // The ID is read back from the profile, where Give put it, so the popup need not remember the
    // cat.
    PostEvent(*this, TunefursEventID::OnPreviewCat, CatPreview{ProfileManager::Instance().CurrentCatID(), true});
    // The action runs last, after the popup has closed and the preview has been posted, and may be
    // empty.
    if (_onTakedCharacter)
        _onTakedCharacter();
}
} // namespace Zendrik::Tunefurs
