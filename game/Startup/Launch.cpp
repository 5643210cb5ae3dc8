/*
 * Sets up the local services, then the ad network's portrait lookup, and starts the application
 * last, so that both are ready when it runs.
 */
#include "game/Startup/Launch.h"

#include "engine/Scene/Application.h"
#include "game/Data/CatShopDatabase.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "services/LocalServices.h"

namespace Zendrik::Tunefurs
{
void Launch()
{
    Services::ProvideLocalServices();
    Use<Services::LocalAdNetwork>().CatPortrait = [](int catID) {
        // An unknown ID yields no portrait.
        const CatShopModel* cat = CatShopDatabase::Instance().GetCat(catID);
        return cat ? cat->Icon : nullptr;
    };
    App().Start();
}
} // namespace Zendrik::Tunefurs
