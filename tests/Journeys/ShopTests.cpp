// The cat shop, reached from a song's pre-game menu, and the gift of a cat.
#include "engine/Host/Offscreen.h"
#include "engine/UI/RectTransform.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/Shop/UICatShopItem.h"
#include "game/Screens/Shop/UI_PopUp_Shop.h"
#include "game/Screens/Shop/UI_PopUp_TakeCharacter.h"
#include "tests/Support/PlayerJourney.h"

using namespace Zendrik::Tunefurs;
using testing::AssertionResult;

namespace
{
// Remembers the last cat announced by the preview event, with -1 for none so far. It starts to
// listen in Awake, so it has to be added before the event it is meant to catch.
class PreviewWatcher final : public Engine::Component
{
public:
    int CatID = -1;

private:
    void Awake() override { RegisterListener(*this, TunefursEventID::OnPreviewCat, &PreviewWatcher::OnPreview); }
    void OnPreview(CatPreview preview) { CatID = preview.catID; }
};

// Of the pixels in `area`, counted from the bottom left, those that differ between the two pictures.
int ChangedPixels(const Engine::Pixels& before, const Engine::Pixels& after, const Engine::Rect& area)
{
    int changed = 0;
    // Fractions are cut off and the upper edge is left out: 10.7 to 20.2 covers rows 10 to 19.
    // Nothing is clamped, so the area must lie inside the pictures, and both must be of one size.
    for (int y = static_cast<int>(area.Min.y); y < static_cast<int>(area.Max.y); ++y)
        for (int x = static_cast<int>(area.Min.x); x < static_cast<int>(area.Max.x); ++x)
        {
            // The bytes start with the top row, so y is turned over. In a picture 4 wide and 3
            // high, x = 1 and y = 0 give 4 * (2 * 4 + 1) = 36, in the last row.
            const auto at = static_cast<std::ptrdiff_t>(4 * ((before.Height - 1 - y) * before.Width + x));
            changed += !std::equal(before.Bytes.begin() + at, before.Bytes.begin() + at + 4, after.Bytes.begin() + at);
        }
    return changed;
}

// Each test starts as a returning player who has picked a song. A relaunch loses that place, so
// tests that go on to the shop afterwards pick the song again.
class Shop : public PlayerJourney
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LaunchAs(ReturningPlayer()));
        ASSERT_TRUE(Pick(1));
    }

    // Gives the first match in catalogue order, and throws if there is none, so that no test runs
    // on with a made-up cat. A floor of 2 for ads skips cats that a single ad would unlock.
    static CatShopModel CatPriced(PriceType type, int atLeast = 0)
    {
        for (const CatShopModel& cat : CatShopDatabase::Instance().ListCats)
            if (cat.Price.Type == type && cat.Price.Value >= atLeast)
                return cat;
        throw std::logic_error("the catalogue has no such cat");
    }

    // Null means that the cat is not on the shelf, which the gift test relies on. Callers that use
    // the card directly must ask for a listed cat.
    static const UICatShopItem* CardOf(int catID)
    {
        for (const UICatShopItem* card : Engine::Use<Engine::Scenes>().FindAll<UICatShopItem>())
            if (card->CatModel().ID == catID)
                return card;
        return nullptr;
    }

    AssertionResult Open()
    {
        const AssertionResult pressed = Press("OnButtonShop");
        Game().Step(0.5);
        return pressed;
    }

    // Swipes along the shelf until the cat is in the middle.
    AssertionResult Browse(int catID)
    {
        // The card is looked up once and kept through all the swipes, so the shelf must not be
        // rebuilt meanwhile.
        const UICatShopItem& card = *CardOf(catID);
        return RunUntil([&] {
            // Swipes at most once per poll. A card right of the middle is fetched by a drag to the
            // left, from 0.5 to 0.15 of the width; otherwise the drag goes right, to 0.85.
            if (!card.objSelected->IsActive())
                Drag({0.5f, 0.33f}, {card.Object().Local.Position.x > 0 ? 0.15f : 0.85f, 0.33f});
            return card.objSelected->IsActive();
        });
    }

    // Money for two makes a double charge visible: at a price of 300 the player has 600, one sale
    // leaves 300, and a second would leave 0. With money for one, a second sale could fail merely
    // for want of coins.
    AssertionResult BuyWithEnoughForTwo(const CatShopModel& cat)
    {
        UserData().Coin = 2 * cat.Price.Value;
        return Open() && Browse(cat.ID) ? Press("OnButtonBuyCoin") : testing::AssertionFailure();
    }
};

TEST_F(Shop, SellsACatForExactlyItsPriceAndNoLess)
{
    const CatShopModel cat = CatPriced(PriceType::VIP);
    UserData().Coin = cat.Price.Value - 1;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Browse(cat.ID));
    ASSERT_TRUE(Press("OnButtonBuyCoin"));
    // The shop and the pop-up that refuses the sale. The latter is closed before the next try.
    EXPECT_EQ(Game().PopUps().size(), 2u);
    EXPECT_EQ(UserData().Coin, cat.Price.Value - 1);
    EXPECT_TRUE(UserData().ListCatIDUnlocked.empty());
    ASSERT_TRUE(Press("OnButtonClosePopUp"));

    UserData().Coin = cat.Price.Value;
    ASSERT_TRUE(Press("OnButtonBuyCoin"));
    Game().Step(1);
    EXPECT_FALSE(FindButton("OnButtonBuyCoin"));

    // The relaunch makes the checks read what was saved, not what the running game remembers.
    ASSERT_TRUE(Relaunch());
    EXPECT_EQ(UserData().Coin, 0);
    EXPECT_EQ(UserData().CurrentCatID, cat.ID);
    EXPECT_EQ(UserData().ListCatIDUnlocked, std::vector{cat.ID});
}

TEST_F(Shop, ASecondTapDuringTheUnlockIsNotChargedAndMovingOnKeepsTheNextCatsButton)
{
    const CatShopModel cat = CatPriced(PriceType::VIP);
    ASSERT_TRUE(BuyWithEnoughForTwo(cat));
    // No time passes between the two presses, so the button is still there to be pressed while the
    // unlock runs.
    ASSERT_TRUE(Press("OnButtonBuyCoin"));
    EXPECT_EQ(UserData().Coin, cat.Price.Value);

    ASSERT_TRUE(Press("OnButtonPick"));
    Game().Step(1);
    ASSERT_FALSE(CardOf(cat.ID)->objSelected->IsActive());
    // Which button shows depends on whether the next cat is owned, sold for coins or earned by
    // ads, so any of the three will do.
    EXPECT_TRUE(FindButton("OnBtnUse") || FindButton("OnButtonBuyCoin") || FindButton("OnButtonWatchAds"));
}

TEST_F(Shop, ReopeningInTheMiddleOfAnUnlockDoesNotSellTheCatAgain)
{
    const CatShopModel cat = CatPriced(PriceType::VIP);
    ASSERT_TRUE(BuyWithEnoughForTwo(cat));
    // The reference is used after the close, so this relies on the shop object outliving it. The
    // direct calls let no frame pass between closing, reopening and buying.
    auto& shop = *Engine::Use<Engine::Scenes>().Find<UI_PopUp_Shop>();
    shop.OnButtonClose();

    Zendrik::UIPopUpManager::Instance().CreatePopUp<UI_PopUp_Shop>(Zendrik::GameDataFilePath::UI_POPUP_SHOP);
    shop.OnButtonBuyCoin();
    EXPECT_EQ(UserData().Coin, cat.Price.Value);
}

TEST_F(Shop, CountsAdsForACatAcrossLaunchesAndUnlocksItWithTheLast)
{
    const CatShopModel cat = CatPriced(PriceType::Ads, 2);
    for (int watched = 1; watched <= cat.Price.Value; ++watched)
    {
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Browse(cat.ID));
        ASSERT_TRUE(Press("OnButtonWatchAds"));
        ASSERT_TRUE(WatchAd());
        ASSERT_TRUE(Relaunch());
        // At a price of two ads, the first launch leaves cat 0 in use and the second puts the new
        // cat in its place.
        EXPECT_EQ(UserData().CurrentCatID, watched == cat.Price.Value ? cat.ID : 0) << watched;
        ASSERT_TRUE(Pick(1));
    }
    EXPECT_EQ(UserData().ListCatIDUnlocked, std::vector{cat.ID});
}

// A game closed at any moment of a sale has the cat and has paid for it, or has neither.
TEST_F(Shop, ACatBoughtAsTheGameIsKilledIsPaidForAndKeptOrStillForSale)
{
    const CatShopModel cat = CatPriced(PriceType::VIP);
    const int coins = UserData().Coin = 2 * cat.Price.Value;
    KillAfterEachWrite(
        [&] {
            return InTurn({[&] { return Relaunch(); }, [&] { return Pick(1); }, [&] { return Open(); },
                           [&] { return Browse(cat.ID); }, [&] { return Press("OnButtonBuyCoin"); },
                           [&] { return Game().Step(1), AssertionResult(!FindButton("OnButtonBuyCoin")); }});
        },
        [&] {
            ASSERT_TRUE(Relaunch());
            // The coins decide which outcome is expected, and the list of cats must agree. From
            // 600 coins at a price of 300, only 600 without the cat or 300 with it will pass.
            const bool isBought = UserData().Coin == coins - cat.Price.Value;
            EXPECT_TRUE(isBought || UserData().Coin == coins) << UserData().Coin << " coins";
            EXPECT_EQ(UserData().ListCatIDUnlocked, isBought ? std::vector{cat.ID} : std::vector<int>());
        });
}

// Each ad counts on disk as the ad closes, and the last one unlocks the cat with the count.
TEST_F(Shop, ACatsLastAdAsTheGameIsKilledUnlocksItOrIsStillToBeWatched)
{
    const CatShopModel cat = CatPriced(PriceType::Ads, 2);
    // Starts one ad short, so the single ad in the flow is the one that unlocks.
    UserData().ListCountAdsUnlockCat = {{cat.ID, cat.Price.Value - 1}};
    KillAfterEachWrite(
        [&] {
            return InTurn({[&] { return Relaunch(); }, [&] { return Pick(1); }, [&] { return Open(); },
                           [&] { return Browse(cat.ID); }, [&] { return Press("OnButtonWatchAds"); },
                           [&] { return WatchAd(); }, [&] { return Game().Step(1), testing::AssertionSuccess(); }});
        },
        [&] {
            ASSERT_TRUE(Relaunch());
            const bool isUnlocked = UserData().ListCatIDUnlocked == std::vector{cat.ID};
            // A full count without the cat fails here: until the unlock is saved, the count must
            // still be one short.
            EXPECT_TRUE(isUnlocked || Profile().GetCountAdsUnlockCat(cat.ID) == cat.Price.Value - 1);
            EXPECT_EQ(UserData().CurrentCatID, isUnlocked ? cat.ID : 0);
        });
}

TEST_F(Shop, TriesCatsOnAndLeavesTheOneInUse)
{
    const int owned = CatPriced(PriceType::VIP).ID;
    const int locked = CatPriced(PriceType::Ads).ID;
    UserData().ListCatIDUnlocked = {owned};
    // Added before the shop opens, so that no preview is missed.
    const auto& preview = Engine::Use<Engine::Scenes>().Root().AddChild("Watcher").Add<PreviewWatcher>();

    ASSERT_TRUE(Open());
    EXPECT_FALSE(FindButton("OnButtonStartGame")) << "the shop takes all touches";
    ASSERT_TRUE(Browse(owned));
    ASSERT_TRUE(Press("OnBtnUse"));
    ASSERT_TRUE(Browse(locked));
    EXPECT_EQ(preview.CatID, locked);
    ASSERT_TRUE(Press("OnButtonClose"));
    // Closing has to announce the cat in use again, or the locked one would stay on show.
    EXPECT_EQ(preview.CatID, owned);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(CardOf(owned)->objSelected->IsActive());
    EXPECT_FALSE(CardOf(locked)->objSelected->IsActive());
}

TEST_F(Shop, TheTwinkleAroundTheCatInTheMiddleLeavesItsNameClear)
{
    // The floor of 300 passes over cheaper cats. If the first VIP cat costs less, it is a
    // different one and serves as the locked cat at the end of the list.
    const CatShopModel owned = CatPriced(PriceType::VIP, 300);
    UserData().ListCatIDUnlocked = {owned.ID};
    ASSERT_TRUE(Open());
    // Short names and long, of cats owned and locked: a locked cat's name stands aside for the lock.
    for (const CatShopModel& cat :
         {CatPriced(PriceType::Free), owned, CatPriced(PriceType::Ads), CatPriced(PriceType::VIP)})
    {
        ASSERT_TRUE(Browse(cat.ID));
        Game().Step(1);
        const UICatShopItem& card = *CardOf(cat.ID);
        const Engine::Rect name = Engine::UIFrame::Of(card._nameText->Object()).ScreenBounds();
        const Engine::Rect picture = Engine::UIFrame::Of(card._imageBgrMask->Object()).ScreenBounds();

        // Taken a second after the swipe, so that the shelf's own movement is not mistaken for a
        // change.
        const Engine::Pixels first = *Engine::CaptureScreen();
        int twinkled = 0;
        for (int moment = 0; moment < 12; ++moment)
        {
            Game().Step(0.15);
            const Engine::Pixels now = *Engine::CaptureScreen();
            EXPECT_EQ(ChangedPixels(first, now, name), 0) << cat.Name << " at " << moment;
            // Summed over all twelve moments, so one visible change is enough. Without this count,
            // a twinkle that never ran would leave the name clear and pass.
            twinkled += ChangedPixels(first, now, picture);
        }
        EXPECT_GT(twinkled, 0) << cat.Name << ": there is a twinkle, over the picture";
    }
}

TEST_F(Shop, ListsAGiftCatOnlyOnceItHasBeenGiven)
{
    auto& popUps = Zendrik::UIPopUpManager::Instance();
    // The trailing auto& hands on the pop-up itself; a plain auto would deduce a copy.
    const auto openGift = [&]() -> auto&
    {
        return popUps.CreatePopUp<UI_PopUp_TakeCharacter>(Zendrik::GameDataFilePath::UI_POPUP_TAKECHARACTER);
    };
    // Shared by both gifts: a final count of one shows that the unknown cat -1 never called back.
    int claims = 0;
    openGift().SetUp(-1, [&] { ++claims; });
    EXPECT_TRUE(Game().PopUps().empty()) << "there is no such cat";

    openGift().TakeFirstGift([&] { ++claims; });
    ASSERT_TRUE(Press("OnButtonClaim"));
    EXPECT_EQ(claims, 1);

    const int gift = CatPriced(PriceType::FirstWinGame).ID;
    EXPECT_EQ(UserData().CurrentCatID, gift);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(CardOf(gift));
    EXPECT_FALSE(CardOf(CatPriced(PriceType::DailyReward).ID));
}

TEST_F(Shop, ACatWonWhileThePlaySceneIsOpenIsOnTheShelfAndInTheMiddle)
{
    const auto& preview = Engine::Use<Engine::Scenes>().Root().AddChild("Watcher").Add<PreviewWatcher>();
    // Opening the shop once beforehand means that the shelf has been shown without the new cat,
    // and the later opening has to bring it in.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Press("OnButtonClose"));

    UserData().CountShowDailyReward = 2;
    Stored().SetInt(Zendrik::DailyReward::DailyRewardController::NEXT_REWARD_INDEX, 2); // the first cat of the calendar
    const int won = CatPriced(PriceType::DailyReward).ID;
    ASSERT_TRUE(Press("OnButtonListSong"));
    ASSERT_TRUE(Press("OnDailyRewardButtonClick"));
    ASSERT_TRUE(Press("OnButtonDefaultClaim"));
    // The claim takes some frames, so the cat in use is checked only after the reward pop-up has
    // gone.
    ASSERT_TRUE(RunUntil([this] { return !IsShown("UI_PopUp_DailyReward"); }));
    ASSERT_EQ(UserData().CurrentCatID, won);
    ASSERT_TRUE(Press("OnButtonClosePopUp"));

    ASSERT_TRUE(Open());
    ASSERT_TRUE(CardOf(won));
    EXPECT_TRUE(CardOf(won)->objSelected->IsActive());
    ASSERT_TRUE(Press("OnBtnUse"));
    ASSERT_TRUE(Press("OnButtonClose"));
    EXPECT_EQ(UserData().CurrentCatID, won);
    EXPECT_EQ(preview.CatID, won);
}
} // namespace
