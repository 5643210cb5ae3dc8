/*
 * Plays one song with steering on and, every half second for 35 seconds, gathers the world into a
 * draw pass of its own to inspect it. Each sample limits the number of draws, checks pictures
 * against the preload list taken before the sampling began, and ties the road's picture to the
 * theme of that moment. The themes met on the way must be exactly 0, 1 and 2.
 */
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/WorldPass.h"
#include "game/MainGame/Stage/StageLayout.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "tests/Support/Journey.h"

#include <set>

using namespace Engine;
using namespace Zendrik::Tunefurs;

namespace
{
using Scenery = Journey;

TEST_F(Scenery, ASongRunsThroughItsThemesInFewDrawCallsAndWithNothingLeftToUpload)
{
    constexpr int CAN_CAN = 3;
    constexpr std::size_t MOST_WORLD_DRAW_CALLS = 50; // leaves ten of sixty for the canvases
    m_options.Fps = 50;
    Launch();
    ASSERT_TRUE(Reaches("MainGame"));
    ASSERT_TRUE(Game().Play(CAN_CAN));
    ASSERT_TRUE(Reaches("LoadingScene"));
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);

    std::set<const Texture*> uploaded;
    // The set holds addresses, so a second texture object with the same image would not count as
    // preloaded.
    for (const TextureRef& texture : Use<Renderer>().TakePreloads())
        uploaded.insert(texture.get());

    std::set<int> themes;
    for (int sample = 0; sample < 70; ++sample)
    {
        Game().Step(0.5);
        themes.insert(ThemeCatControl::CurrentTheme);
        WorldPass pass;
        pass.Begin(Use<Renderer>().MainCamera()->CurrentView(), WHITE);
        Use<Renderer>().Gather(pass);
        pass.Finish();

        ASSERT_LE(pass.Surfaces().size() + pass.Solids().size(), MOST_WORLD_DRAW_CALLS);
        const ThemesInGameConfig& theme = ThemesInGameDatabase::Instance().GetCurrentTheme();
        for (const auto& draw : pass.Surfaces())
        {
            const Surface& look = draw.Look;
            // Any one of three grounds is enough: no picture, an order above the road, or a
            // preloaded picture. A surface at exactly the road's order still has to be preloaded.
            ASSERT_TRUE(!look.Picture || look.SortingOrder > StageOrder::ROAD || uploaded.contains(look.Picture));
            ASSERT_TRUE(look.SortingOrder != StageOrder::ROAD || look.Picture == theme.Road->Sheet.get());
        }
    }
    EXPECT_EQ(themes, (std::set{0, 1, 2}));
}
} // namespace
