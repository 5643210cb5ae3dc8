/*
 * Checks the lifetime of a singleton component and of pooled items. Handles are used to see
 * whether an object still exists, and the log to see that misuse is reported without stopping the
 * program.
 */
#include "framework/Singleton/SimplePool.h"
#include "framework/Singleton/SingletonMono.h"
#include "tests/Support/EngineTest.h"

using namespace Zendrik;

namespace
{
struct Manager final : SingletonMono<Manager>
{
    void InitSingleton() override { ++Initialised; }
    static inline int& Initialised = ClassWide(0);
};

struct Spark final : Component
{
};

const Template SPARK("Tests/Spark", [](GameObject& root) { root.Add<Spark>(); });

using SingletonTest = EngineTest;
using SimplePoolTest = EngineTest;
} // namespace

TEST_F(SingletonTest, AManagerIsMadeOnFirstUseAndOutlivesScenesAndDuplicates)
{
    // The new scene brings a second Manager of its own. Only the first may remain after the
    // change, and InitSingleton must not have run for the copy.
    const SceneDefinition next(9, "Next", [](GameObject& scene) { scene.AddChild("Copy").Add<Manager>(); });
    const Handle<Manager> manager = Manager::Instance();
    EXPECT_EQ(manager->Object().Name, "Manager");
    Use<Scenes>().Open(9);
    RunFrames();
    EXPECT_EQ(Use<Scenes>().FindAll<Manager>(), std::vector{manager.Get()});
    EXPECT_EQ(Manager::Initialised, 1);
}

TEST_F(SimplePoolTest, TheItemReturnedLastComesFirstAndMisuseOnlyWarns)
{
    SimplePool<Spark> pool;
    Spark& first = pool.Get(SPARK);
    Spark& second = pool.Get(SPARK);
    // The repeated return of first is refused with a warning. If it were stored twice, two later
    // calls of Get could hand out the same item.
    for (Spark* item : {&second, &first, &first})
        pool.ReturnToPool(*item);
    EXPECT_EQ(Log::History().back().Message, "Item is already in the pool.");
    EXPECT_EQ(&pool.Get(SPARK), &first);

    const Handle<Spark> idle = second;
    // Destroys the idle item and forgets the one handed out, so returning first afterwards is
    // refused as foreign.
    pool.DestroyAll();
    EXPECT_FALSE(idle);
    pool.ReturnToPool(first);
    EXPECT_EQ(Log::History().back().Message, "Item is not from this pool.");
}

TEST_F(SimplePoolTest, ADelayedReturnEndsWithItsItem)
{
    SimplePool<Spark> pool;
    // Two items are made ahead and both calls of Get use them up, so the scene holds two children
    // and not four.
    pool.PrepparePool(SPARK, 2);
    Spark& kept = pool.Get(SPARK);
    Spark& doomed = pool.Get(SPARK);
    EXPECT_EQ(Scene().Children().size(), 2u);
    pool.ReturnToPoolWithDelayAsync(kept, 0.5f);
    pool.ReturnToPoolWithDelayAsync(doomed, 40);
    // The item goes long before its 40 seconds are over, and its pending return has to end with
    // it. The other return is due at 0.5 seconds, between the checks at 0.4 and 0.8.
    doomed.Object().Destroy();
    RunSeconds(0.4);
    EXPECT_TRUE(kept.Object().IsActive());
    RunSeconds(0.4);
    EXPECT_FALSE(kept.Object().IsActive());
    EXPECT_EQ(&pool.Get(SPARK), &kept);
}
