// Dresses the cat in the skin that the player has chosen or is looking at. Each model is made once, and kept.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Observer/TunefursEventID.h"

#include <map>

namespace Zendrik::Tunefurs
{
class CatAnimation;
class CatController;
struct CatShopDatabase;
struct CatShopModel;

class CatSkinController final : public Component
{
public:
    CatSkinController();

    void Init(CatController& catController);

    // An id that is not in the catalogue changes nothing.
    void DisplayCat(int catID);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPreview(CatPreview preview);
    CatAnimation& ModelOf(const CatShopModel& cat);

    const CatShopDatabase& database;
    Handle<CatController> controller;
    const CatShopModel* currentModel = nullptr;
    Handle<CatAnimation> anim;
    std::map<int, Handle<CatAnimation>> allCatSkins;
};

// A child of `cat` under which the models will stand, with their paws at y = 0.
CatSkinController& AddCatSkin(GameObject& cat);

// A pair of wings with a SkeletonAnimation, to be hung on a model's WingsAttachPoint.
GameObject& AddWings(GameObject& parent);
} // namespace Zendrik::Tunefurs
