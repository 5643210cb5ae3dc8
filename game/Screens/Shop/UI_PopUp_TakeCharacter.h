// Hands the player a cat, which is theirs and in use from the moment it is shown.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs
{
struct CatShopDatabase;
struct CatShopModel;

class UI_PopUp_TakeCharacter final : public UIPopUp
{
public:
    Handle<Image> iconCharacter;
    Handle<Text> txtName;
    const CatShopDatabase* catShop = nullptr;

    // Without a cat to give, the popup closes at once and the action is not run.
    void TakeFirstGift(Action onTakedCharacter);
    void SetUp(int idCatUnlocked, Action onTakedCharacter);

    void OnButtonClaim();

private:
    void Give(const CatShopModel* cat, Action onTakedCharacter);

    Action _onTakedCharacter;
};
} // namespace Zendrik::Tunefurs
