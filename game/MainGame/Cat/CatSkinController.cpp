/*
 * Swaps the model that stands for the cat. Init and each preview lead to DisplayCat, which looks
 * up the id, hides the model shown so far and shows the one that ModelOf finds or makes. The
 * controller must be set before that, because it is handed the new animation.
 */
#include "game/MainGame/Cat/CatSkinController.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Scene/Template.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/Data/CatShopDatabase.h"
#include "game/MainGame/Cat/CatAnimation.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
CatSkinController::CatSkinController() : database(CatShopDatabase::Instance()) {}

void CatSkinController::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnPreviewCat, &CatSkinController::OnPreview);
}

void CatSkinController::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnPreviewCat, &CatSkinController::OnPreview);
}

void CatSkinController::Init(CatController& catController)
{
    controller = catController;
    allCatSkins.clear();
    DisplayCat(database.CurrentCat().ID);
}

void CatSkinController::OnPreview(CatPreview preview)
{
    // A preview may come before Init, when nobody could take the animation.
    if (!controller)
        return;
    DisplayCat(preview.catID);
    anim->PlayIdleState();
}

void CatSkinController::DisplayCat(int catID)
{
    const CatShopModel* cat = database.GetCat(catID);
    if (!cat)
        return;
    TF_GamePlay::IsUseBall = cat->isBall;
    // Hiding comes first: if the same cat is shown again, both are one object, and it must end up
    // active.
    if (anim)
        anim->Object().SetActive(false);
    currentModel = cat;
    anim = ModelOf(*cat);
    anim->Object().SetActive(true);
    controller->SetAnim(*anim);
}

CatAnimation& CatSkinController::ModelOf(const CatShopModel& cat)
{
    // Indexing adds an empty handle for a new id, and the reference lets the line below fill that
    // entry.
    Handle<CatAnimation>& model = allCatSkins[cat.ID];
    if (!model)
        model = cat.Model().Instantiate(Object()).Get<CatAnimation>();
    return *model;
}

CatSkinController& AddCatSkin(GameObject& cat)
{
    return cat.AddChild("Skin").Add<CatSkinController>();
}

GameObject& AddWings(GameObject& parent)
{
    GameObject& wings = parent.AddChild("Wings");
    wings.Add<SkeletonAnimation>(LoadSkeletonData("Cats/Wings")).SetAnimation(0, "flap", Playback::Loop);
    return wings;
}
} // namespace Zendrik::Tunefurs
