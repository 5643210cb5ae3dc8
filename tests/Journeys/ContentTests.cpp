// Everything that ships is there, under the path by which the game asks for it.
#include "engine/Animation/Animator.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Template.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/MainGame/Cat/CatAnimation.h"
#include "services/Sound/SoundMiddleware.h"
#include "tests/Support/ManagersJourney.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <set>

using namespace Zendrik;
using ContentJourney = ManagersJourney;

// Starting each cat's model in every animation proves more than finding its files, since a state
// missing from the animator shows up as a wrong CurrentState.
TEST_F(ContentJourney, EveryCatHasAnIconAndAModelWithEveryAnimation)
{
    using Parameters = boost::describe::describe_enumerators<Tunefurs::CatAnimParam>;

    Boot();
    std::set<int> ids;
    std::set<Tunefurs::PriceType> prices;
    for (const Tunefurs::CatShopModel& cat : Tunefurs::CatShopDatabase::Instance().ListCats)
    {
        SCOPED_TRACE(cat.Name);
        ids.insert(cat.ID);
        prices.insert(cat.Price.Type);
        EXPECT_TRUE(cat.Icon);

        GameObject& model = Template::Get("Prefabs/Ingame/Cat/" + cat.ModelName).Instantiate(Use<Scenes>().Root());
        EXPECT_FALSE(model.Get<MeshRenderer>().Shape->At(MeshDetail::Coarse).Indices.empty());
        // mp_rest drops the first enumerator, so that one is not asked for as an animation. The
        // names of the others must match the animator's states letter for letter.
        boost::mp11::mp_for_each<boost::mp11::mp_rest<Parameters>>([&](auto parameter) {
            model.Get<Animator>().Play(parameter.name);
            EXPECT_EQ(model.Get<Animator>().CurrentState(), parameter.name);
        });
    }
    // Eighteen different whole numbers from 0 to 17 leave no gap, and a repeated ID would make the
    // set smaller. The size is tested first, so an empty set is not dereferenced.
    EXPECT_TRUE(ids.size() == 18 && *ids.begin() == 0 && *ids.rbegin() == 17);
    EXPECT_EQ(prices.size(), 5u);
}

TEST_F(ContentJourney, EverySongHasACoverOfItsOwn)
{
    Boot();
    // A song without a cover adds nothing and a shared path counts once, so either one lowers the
    // total.
    std::set<std::string> covers;
    for (const SongRef& song : Manager().Music_GetListSong())
        if (const SpriteRef cover = Music_TextureStoreManager::Instance().GetSongCover(song, 0, true))
            covers.insert(cover->Path);
    EXPECT_EQ(covers.size(), 16u);
}

TEST_F(ContentJourney, EveryEffectSounds)
{
    Boot();
    Game().Step(0.1);
    // Each literal becomes a std::string here, which lets the event prefix be joined to it with a
    // plus.
    for (const std::string path :
         {"Master/button_sound", "MiniGame/qp_star_0", "MiniGame/qp_star_1", "MiniGame/qp_star_2", "MiniGame/qp_star_3",
          "MiniGame/qp_star_take", "SoundFX/ButtonNote", "SoundFX/ButtonNote2", "SoundFX/CircleNote", "SoundFX/Coin",
          "SoundFX/Continued", "SoundFX/Count", "SoundFX/error_piano", "SoundFX/handclap"})
    {
        const auto effect = Use<Services::SoundMiddleware>().CreateInstance("event:/" + path);
        effect->Start();
        EXPECT_TRUE(effect->IsPlaying()) << path;
    }
}
