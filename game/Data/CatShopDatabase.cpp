#include "game/Data/CatShopDatabase.h"

#include "engine/Storage/Resources.h"
#include "game/MainGame/CatModel/CatWardrobe.h"

namespace Zendrik::Tunefurs
{
const CatShopDatabase& CatShopDatabase::Instance()
{
    if (const auto* loaded = TryUse<CatShopDatabase>())
        return *loaded;
    auto& database = Provide<CatShopDatabase>(RequireRecord<CatShopDatabase>("Database/CatShopDatabase"));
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
    const auto found =
        std::ranges::find(ListCats, PriceType::FirstWinGame, [](const CatShopModel& cat) { return cat.Price.Type; });
    return found == ListCats.end() ? nullptr : &*found;
}
} // namespace Zendrik::Tunefurs
