/*
 * Checks, in a launched game, that the listed theme sets are complete and that the database picks
 * the right one. Completeness is tested by loading each set directly and instantiating its
 * prefabs; the choice is tested by asking the database by id, name or special song and reading the
 * held set back from its path.
 */
#include "engine/Animation/SkeletonData.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Themes/EnviromentTheme.h"
#include "game/MainGame/Themes/ThemeSetLoader.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "tests/Support/Journey.h"

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
class ThemeSets : public Journey
{
protected:
    void SetUp() override { Launch(); }

    static ThemesInGameDatabase& Themes() { return ThemesInGameDatabase::Instance(); }

    // The part of the path after its first underscore, so a name with another one stays whole, as
    // Montagem_new does. A path without any comes back unchanged, since npos + 1 is 0.
    static std::string HeldSet()
    {
        const std::string& path = Themes().ThemeDetailConfigCur().Path;
        return path.substr(path.find('_') + 1);
    }
};

// An ASSERT in here leaves only this function, so the caller goes on to the next theme after a
// failure.
void ExpectWhole(const ThemesInGameConfig& theme)
{
    for (const SpriteRef& sprite :
         {theme.NormalShortNote, theme.CircleShortNote, theme.ButtonShortNote, theme.NormalLongNote,
          theme.NormalShortNoteDone, theme.NormalLongNoteDone, theme.Button, theme.Glow, theme.NoteColorful, theme.Road,
          theme.CaroSprite, theme.BGTexture})
        EXPECT_TRUE(sprite);
    EXPECT_FALSE(theme.obstacleSprites.empty());

    // Checked fatally because the lines below dereference both.
    ASSERT_TRUE(theme.m_animBGAsset && theme.AnimBgSheet);
    const SkeletonData& scenery = *theme.m_animBGAsset;
    const auto skin = std::ranges::find(scenery.Skins, theme.SkinName, &SkinData::Name);
    ASSERT_NE(skin, scenery.Skins.end());
    EXPECT_EQ(skin->Sheet, theme.AnimBgSheet->Path);
    for (const std::string& clip : {theme.AnimationNameIntro, theme.AnimationNameIdle})
        EXPECT_EQ(std::ranges::count(scenery.Animations, clip, &SkeletonClip::Name), 1);
    for (const BoneData& bone : scenery.Bones)
    {
        // Region holds x, y, width and height, so x + z is the right edge, which must not pass the
        // edge of the sheet.
        EXPECT_LE(bone.Region.x + bone.Region.z, theme.AnimBgSheet->Size.x) << bone.Name;
        EXPECT_LE(bone.Region.y + bone.Region.w, theme.AnimBgSheet->Size.y) << bone.Name;
    }

    GameObject& scene = Use<Scenes>().Root();
    EXPECT_TRUE(theme._hitFx->Instantiate(scene).Find<ObjectHitFx>());
    const auto& enviroment = theme.Enviroment->Instantiate(scene).Get<EnviromentTheme>();
    EXPECT_TRUE(enviroment._particleSystem);
    EXPECT_TRUE(enviroment._fxSpecial->Instantiate(scene).Find<ObjectFx>());
    // A private road is looked at only if the theme claims to have one.
    EXPECT_TRUE(!theme.HasPrivateFxRoad || theme.PrivateRoad->Instantiate(scene).Find<SimpleRoad>());
}

TEST_F(ThemeSets, EverySetThatShipsIsWhole)
{
    // The log has to be on before anything loads, as the last loop judges by its history.
    Log::SetEnabled(true);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(Themes().ListThemes.empty());
    for (const std::string& path : Themes().ListThemes)
    {
        const Result<ThemeDetailConfig> set = LoadThemeSet(path);
        ASSERT_TRUE(set) << set.Error();
        EXPECT_TRUE(set->starOfff && set->starOn && set->SlideOff && set->SlideOn);
        for (const ThemesInGameConfig& theme : set->ListThemes)
        {
            SCOPED_TRACE(path + " " + theme.SkinName);
            ExpectWhole(theme);
        }
    }
    for (const Log::Entry& entry : Log::History())
        EXPECT_NE(entry.Severity, Log::Level::Error) << entry.Message;
}

TEST_F(ThemeSets, AnUnknownIdOrNameFallsBackOnTheDefaultSet)
{
    // v3 is loaded ahead of each unknown id, so v2 afterwards shows that the default was really
    // loaded and not just left in place. The names below are ordered likewise.
    for (const auto& [id, set] : {std::pair{3, "v3"}, {-1, "v2"}, {3, "v3"}, {7, "v2"}})
    {
        Themes().LoadThemeDetailConfig(id);
        EXPECT_EQ(HeldSet(), set) << id;
    }
    for (const auto& [name, set] : {std::pair{"Passo", "Passo"}, {"v3", "v3"}, {"Nowhere", "v2"}})
    {
        Themes().LoadThemeByName(name);
        EXPECT_EQ(HeldSet(), set);
    }
}

TEST_F(ThemeSets, ASpecialSongTakesTheNewVariantWhenItIsAskedForAndThere)
{
    using enum ThemeSpecialName;
    // Version 1 gives Montagem its new variant, while Nobatidao has none and keeps its plain set.
    for (const auto& [name, version, set] : {std::tuple{Montagem, 0, "Montagem"},
                                             {Montagem, 1, "Montagem_new"},
                                             {Nobatidao, 1, "Nobatidao"},
                                             {MenteMa, 0, "MenteMa"}})
    {
        GameManager::Instance().RemoteConfigData().VersionEffectIngame = version;
        Themes().LoadThemeForSpecialSong(name);
        EXPECT_EQ(HeldSet(), set);
    }
}
} // namespace
