// The catalogue of cat skins, in the order of the shop.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Sprite.h"
#include "framework/GameData/TunefursPrice.h"

#include <boost/describe/class.hpp>

namespace Engine
{
class Template;
}

namespace Zendrik::Tunefurs
{
struct CatShopModel
{
    const Template& Model() const;

    int ID = 0;
    std::string Name;
    std::string ModelName;
    SpriteRef Icon; // a portrait of the model, 384 pixels square
    Color ColorBgMask = WHITE;
    ItemPrice Price;
    bool isBall = false;
};
BOOST_DESCRIBE_STRUCT(CatShopModel, (), (ID, Name, ModelName, ColorBgMask, Price, isBall))

struct CatShopDatabase
{
    static const CatShopDatabase& Instance();

    std::vector<CatShopModel> ListCats;

    // Null when there is none.
    const CatShopModel* GetCat(int catID) const;
    const CatShopModel* FindCatFirstWinGame() const;

    // The profile's cat, or the first free one if the catalogue no longer has it.
    const CatShopModel& CurrentCat() const;
};
BOOST_DESCRIBE_STRUCT(CatShopDatabase, (), (ListCats))
} // namespace Zendrik::Tunefurs
