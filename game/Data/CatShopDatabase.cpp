/*
 * Looks up cat skins in a catalogue that is loaded on first use and then shared as a service.
 * Instance fills in the icons once, and the lookups return pointers into ListCats, which hold only
 * while that vector is unchanged.
 */
#include "game/Data/CatShopDatabase.h"

#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "game/MainGame/CatModel/CatWardrobe.h"

namespace Zendrik::Tunefurs
{
namespace
{
// The first match in shop order, or null.
const CatShopModel* FirstPriced(const std::vector<CatShopModel>& cats, PriceType type)
{
    const auto found = std::ranges::find(cats, type, [](const CatShopModel& cat) { return cat.Price.Type; });
    return found == cats.end() ? nullptr : &*found;
}
} // namespace

const Template& CatShopModel::Model() const
{
    return Template::Get(GameDataFilePath::CAT_SKIN_PATH + ModelName);
}

const CatShopDatabase& CatShopDatabase::Instance()
{
    if (const auto* loaded = TryUse<CatShopDatabase>())
        return *loaded;
    auto& database = Provide<CatShopDatabase>(RequireRecord<CatShopDatabase>("Database/CatShopDatabase"));
    // Icon is not among the described fields, so it is filled from the wardrobe by model name.
    for (CatShopModel& cat : database.ListCats)
        cat.Icon = Use<CatWardrobe>().IconOf(cat.ModelName);
    return database;
}

const CatShopModel* CatShopDatabase::GetCat(int catID) const
{
    const auto found = std::ranges::find(ListCats, catID, &CatShopModel::ID);
    return found == ListCats.end() ? nullptr : &*found;
}

const CatShopModel* CatShopDatabase::FindCatFirstWinGame() const
{
    return FirstPriced(ListCats, PriceType::FirstWinGame);
}

const CatShopModel& CatShopDatabase::CurrentCat() const
{
    const CatShopModel* cat = GetCat(ProfileManager::Instance().CurrentCatID());
    if (!cat)
        cat = FirstPriced(ListCats, PriceType::Free);
    // Fails if the profile's cat is unknown and no cat is free, so the catalogue needs at least
    // one free entry.
    ENGINE_ASSERT(cat);
    return *cat;
}
} // namespace Zendrik::Tunefurs
