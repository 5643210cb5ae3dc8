/*
 * Checks the order in which the engine calls its hooks, and how scenes, the clock and the object
 * pool behave from frame to frame. Witness components write each hook they receive into one shared
 * trace; a test acts, runs frames, then takes the trace and compares it as text. Taking it also
 * empties it, so each comparison covers what happened since the last.
 */
#include "engine/Core/ClassWide.h"
#include "engine/Core/Time.h"
#include "engine/Scene/ObjectPool.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

namespace
{
// The reference stays good across applications while the string behind it starts anew with each
// one, as the last test checks.
std::string& trace = ClassWide<std::string>();

std::string TakeTrace()
{
    return std::exchange(trace, {});
}

class Witness final : public Component
{
    void Note(const char* hook) const { trace += Object().Name + "." + hook + " "; }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void PhysicsStep() override { Note("Physics"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Return"); }
};

using SceneTest = EngineTest;
} // namespace

TEST_F(SceneTest, HooksRunInTheDocumentedOrder)
{
    const Template pair("Tests/a", [](GameObject& root) {
        root.Add<Witness>();
        root.AddChild("b").Add<Witness>();
        trace += "built ";
    });
    const Handle<GameObject> object = pair.Instantiate(Scene());
    // The whole tree is built before the first hook; then each object wakes and is enabled in
    // turn, parent first.
    EXPECT_EQ(TakeTrace(), "built a.Awake a.Enable b.Awake b.Enable ");

    RunFrames();
    // Each phase goes through all objects before the next phase begins.
    EXPECT_EQ(TakeTrace(), "a.Start b.Start a.Update b.Update a.Physics b.Physics a.Late b.Late ");

    object->Children()[0]->SetActive(false);
    App().SetPaused(true);
    RunFrames();
    App().SetPaused(false);
    // The inactive b hears nothing of the pause, and a paused frame runs no hooks.
    EXPECT_EQ(TakeTrace(), "b.Disable a.Pause a.Return ");

    object->SetActive(false);
    object->SetActive(true);
    object->Destroy();
    EXPECT_TRUE(object);
    RunFrames();
    // Enabling again brings no second Start. Destroy waits for the end of the frame, so a still
    // gets its updates; b was disabled earlier and gets no second Disable.
    EXPECT_EQ(TakeTrace(), "a.Disable a.Enable a.Update a.Physics a.Late a.Disable a.Destroy b.Destroy ");
    EXPECT_FALSE(object);

    NewObject(); // takes the freed slot
    // The handle must tell the slot's new object from the one it was made for.
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ABackgroundLoadWaitsForActivationAndSparesWhatIsKept)
{
    const SceneDefinition next(7, "Next", [](GameObject& scene) { scene.AddChild("new").Add<Witness>(); });
    const Handle<GameObject> kept = NewObject();
    const Handle<GameObject> lost = NewObject();
    kept->KeepAcrossScenes();
    auto& scenes = Use<Scenes>();
    scenes.SceneLoaded.Add(*kept, [](const SceneDefinition& scene) { trace += scene.Name + " "; });

    const auto load = scenes.OpenInBackground(7);
    load->AllowActivation = false;
    RunSeconds(1);
    // The load stops here until activation is allowed, and the old scene lives on meanwhile.
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(lost);

    load->AllowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone && kept && !lost);
    EXPECT_EQ(scenes.ActiveIndex(), 7);
    // Listeners hear of the scene after its objects are enabled and before they start. What
    // follows in the frame is left open.
    EXPECT_TRUE(TakeTrace().starts_with("new.Awake new.Enable Next new.Start"));
}

TEST_F(SceneTest, ALongFrameIsCaughtUpInShortSteps)
{
    struct Stopwatch final : Component
    {
        void Update() override
        {
            EXPECT_LE(Time::Delta(), Application::MAX_STEP + 1e-6);
            // Lag is the part of the frame still to be caught up, so the sum is the same at each
            // step: 0.1 and 0.2, say.
            EXPECT_NEAR(Time::Now() + Time::Lag(), 0.3, 1e-9);
        }
    };
    NewObject().Add<Stopwatch>();
    App().RunFrame(0.3);
    EXPECT_NEAR(Time::Now(), 0.3, 1e-9);
    EXPECT_EQ(Time::StepCount(), 15);
}

TEST_F(SceneTest, ThePoolReusesItemsAndListsThemByCategory)
{
    const Template kind("Tests/Item", [](GameObject&) {});
    auto& pool = Use<ObjectPool>();
    GameObject& first = pool.Spawn(kind, Scene(), Vec3(1), "Pad");
    GameObject& second = pool.Spawn(kind, Scene(), Vec3(2));
    EXPECT_EQ(pool.LiveItems("Pad"), std::vector{&first});

    first.Local.Scale = Vec3(3);
    EXPECT_TRUE(pool.Despawn(first));
    // The item is already back in the pool; taking it twice could hand it out twice.
    EXPECT_FALSE(pool.Despawn(first));
    EXPECT_TRUE(!first.IsActive() && second.IsActive() && pool.LiveItems("Pad").empty());
    EXPECT_EQ(&pool.Spawn(kind, Scene(), Vec3(4)), &first);
    // Reuse must undo the scale of 3 left by the last user.
    EXPECT_EQ(first.Local.Scale, Vec3(1));
}

TEST(Application, ASecondLaunchStartsAfresh)
{
    for (int launch = 0; launch < 2; ++launch)
    {
        Application application;
        EXPECT_EQ(trace, "");
        EXPECT_EQ(Time::Now(), 0);
        Use<Scenes>().Root().Add<Witness>();
        // Leaves hooks in the trace and 0.1 s on the clock, which the second round must not find.
        application.RunFrame(0.1);
    }
}
