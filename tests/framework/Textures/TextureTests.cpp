/*
 * Checks how pictures are written, read, chosen and kept: song covers, sprites in a store, and
 * avatars from the streaming folder or a server. A tiny picture is saved where the code under test
 * will look for it, and its bytes or its path show whether the right one came back. The picture
 * tests use their own folder as the resources, while the avatar test needs the managers and a
 * server.
 */
#include "engine/Net/Http.h"
#include "engine/Storage/Resources.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "framework/Textures/TextureLoaderManager.h"
#include "framework/Textures/TextureStoreController.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ManagersTest.h"
#include "tests/Support/TestServer.h"

using namespace Zendrik;
using testing::ElementsAre;

namespace
{
// Two pixels of four bytes each. The second is half transparent and has a faint colour, so a round
// trip that changes colour by alpha would show.
const Pixels TWO_DOTS{2, 1, {255, 0, 0, 255, 0, 9, 0, 128}};

// The resources are the test's own folder.
class PictureTest : public EngineTest
{
protected:
    // Done in the constructor, so the replacement is in place before a test body asks for a
    // resource.
    PictureTest() { Provide<Resources>(m_folder.Path()); }

    void AddPicture(const std::string& path)
    {
        m_folder.Write("assets/" + path + ".svg", "");
        ASSERT_TRUE(TextureUtility::SaveTexture(TWO_DOTS, m_folder / ("pictures/" + path + ".png")));
    }

    static SpriteRef Cover(int backgroundID, int songIndex, bool canCustom = true)
    {
        const auto song = std::make_shared<SongDataModel>(SongDataModel{.BackgroundID = backgroundID});
        return Music_TextureStoreManager::Instance().GetSongCover(song, songIndex, canCustom);
    }
};

using AvatarTest = ManagersTest;
} // namespace

TEST_F(PictureTest, CoversAreChosenByTheirPlaceInNumberOrderAndLetGoWithTheScene)
{
    // The stored list names pictures that do not exist, yet the covers below still come from those
    // in the folders.
    m_folder.Write("assets/Database/SongCoverPathCache.json", R"({"normalPaths": ["Gone"], "customPaths": [""]})");
    for (const std::string name : {"Normal/10_a", "Normal/2_b", "Normal/1x", "Custom/5_c", "Custom/40_d"})
        AddPicture("Textures/SongCover" + name);

    // By number the normal covers are 2_b, 10_a and, without a proper number, 1x; the custom ones
    // are 5_c and 40_d. Background 1 picks place 1 of the custom list, which is 40_d. Backgrounds
    // 0 and 2 have no custom cover and use the song's index, which wraps around: 7 % 3 = 1 gives
    // 10_a.
    const std::pair<SpriteRef, std::string> cases[] = {{Cover(1, 0), "Custom/40_d"},
                                                       {Cover(1, 0, false), "Normal/2_b"},
                                                       {Cover(0, 7), "Normal/10_a"},
                                                       {Cover(2, 2), "Normal/1x"}};
    for (const auto& [cover, name] : cases)
        EXPECT_EQ(cover ? cover->Path : "", "Textures/SongCover" + name);
    EXPECT_FALSE(Cover(-1, -1));

    // The manager holds one reference to each cover it has handed out, and a change of scene has
    // to release it.
    const auto holders = cases[0].first.use_count();
    Use<Scenes>().ActiveSceneChanged(*SceneDefinition::Find(0));
    EXPECT_EQ(cases[0].first.use_count(), holders - 1);
}

TEST_F(PictureTest, APictureComesBackFromItsFileAndAStoreFallsBackToItsDefault)
{
    ASSERT_TRUE(TextureUtility::SaveTexture(TWO_DOTS, m_folder / "new/dots.png"));
    EXPECT_EQ(TextureUtility::LoadTexture(m_folder / "new/dots.png")->Bytes, TWO_DOTS.Bytes);
    EXPECT_FALSE(TextureUtility::LoadTexture(m_folder.Write("text.png", "text")));
    EXPECT_FALSE(TextureUtility::LoadNewSprite(m_folder / "none.png", 50, SpriteMeshType::Tight).Whole);

    const SpriteRef dots = TextureUtility::LoadNewSprite(m_folder / "new/dots.png", 50, SpriteMeshType::Tight).Whole;
    // The store has a single slot, and it is empty. Index 0 is valid and gives that empty sprite,
    // while -1 and 1 are out of range and give the default.
    const auto& store = NewObject().Add<TextureStoreController>(dots, std::vector<SpriteRef>(1));
    EXPECT_FALSE(store.LoadSprite(0));
    for (const int index : {-1, 1})
        EXPECT_EQ(store.LoadSprite(index)->Size, Vec2(2, 1));
}

TEST_F(PictureTest, ABotsAvatarComesFromTheStreamingFolder)
{
    ASSERT_TRUE(TextureUtility::SaveTexture(TWO_DOTS, m_folder / "assets/Streaming/Avatar/test_bot_1.png"));
    std::string told;
    // The second id has no file and the third tries to reach the first one's picture by a path.
    // Neither gets an answer.
    for (const char* id : {"test_bot_1", "test_bot_2", "../Avatar/test_bot_1"})
        TextureLoaderManager::Instance().DownloadAvatar(id, [&](PictureRef, const std::string& user) { told += user; });
    RunSeconds(0.5);
    EXPECT_EQ(told, "test_bot_1");
}

TEST_F(AvatarTest, AnAvatarIsFetchedOnceAndKeptAndAnIdCannotChangeItsPath)
{
    TemporaryFolder served;
    TestServer server(served.Path());
    ASSERT_TRUE(TextureUtility::SaveTexture(TWO_DOTS, served / "t#m/picture"));
    std::string told;
    const auto ask = [&](const char* id, const char* caller) {
        // The caller's name is captured by value because the answer may come after this function
        // has returned.
        TextureLoaderManager::Instance().DownloadAvatar(id, [&told, caller](PictureRef picture, const std::string&) {
            told += picture->Bytes == TWO_DOTS.Bytes ? caller : "wrong";
        });
    };

    const std::string settings = R"({"Avatar": {"URL": ")" + server.Url() + R"(/"}})";
    Install(settings);
    ask("t#m", "first ");
    // Asked while the first request is still under way: it causes no second request and gets no
    // answer of its own.
    ask("t#m", "second ");
    // Ids that would lead to another folder are dropped without a request. The one the server does
    // see has its "#" escaped as %23.
    ask("..", "parent ");
    ask("x/../t#m", "detour ");
    while (Use<Http>().IsTransferInFlight())
        RunSeconds(FRAME);
    Relaunch(settings);
    // No frame runs after this, and the server gets no further request, so the picture comes from
    // the copy kept by the launch before.
    ask("t#m", "later");

    EXPECT_EQ(told, "first later");
    EXPECT_THAT(server.Requests(), ElementsAre("/t%23m/picture?type=large"));
}
