#include "engine/Particles/ParticleSystem.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Cat/CatSkinController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Templates/RoadLook.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr LayerMask TOUCHED = MaskOf(RoadLayer::NOTE) | MaskOf(RoadLayer::FIXTURE);
constexpr float AUTO_PLAY_WIDTH = 400;

// It stays on the ground under the cat, and shrinks as the cat rises: this is what a player aims with.
class CatShadow final : public Component
{
public:
    explicit CatShadow(GameObject& cat) : m_cat(cat) {}

private:
    void LateUpdate() override
    {
        const Vec3 cat = m_cat->Local.Position;
        Object().Local.Position = {cat.x, 0, cat.z};
        Object().Local.Scale = Vec3(cat.y < -0.5f ? 0 : 1 / (1 + 0.2f * cat.y));
    }

    Handle<GameObject> m_cat;
};

// A puff and dizzy stars where the cat has come to grief. It hears of a death before the referee, which then protects
// the cat or ends the run.
class CatMishap final : public Component
{
public:
    explicit CatMishap(ParticleSystem& puff) : m_puff(puff) {}

private:
    void OnEnable() override { RegisterListener(*this, TunefursEventID::OnCatDie, &CatMishap::OnCatDie); }
    void OnDisable() override { RemoveListener(*this, TunefursEventID::OnCatDie, &CatMishap::OnCatDie); }

    void OnCatDie()
    {
        if (TF_GamePlay::IsPlaying() && !TF_GamePlay::IsImmortal)
            m_puff->Play();
    }

    Handle<ParticleSystem> m_puff;
};

std::vector<ParticleEffect> MishapLayers()
{
    return {{.Picture = "Particles/Puff",
             .Colors = {WHITE, RoadPaint::CREAM},
             .Burst = 12,
             .Life = {0.45f, 0.75f},
             .Size = {0.7f, 1.1f},
             .EndScale = 1.5f,
             .Offset = {0, 0.3f, 0.4f},
             .Speed = {3, 6},
             .Spread = 95,
             .Drag = 5,
             .Spin = 90,
             .LeaveBehind = true},
            {.Picture = "Particles/Star",
             .Colors = {RoadPaint::CORAL, RoadPaint::SUN},
             .Burst = 8,
             .Life = {0.6f, 0.85f},
             .Size = {0.4f, 0.6f},
             .Offset = {0, 0.8f, 0},
             .Speed = {4, 7},
             .Spread = 40,
             .Gravity = {0, -13, 0},
             .Spin = 400,
             .LeaveBehind = true}};
}

// Its middle is the object's, so that a spinning cat still meets each note on the beat.
BoxCollider& AddContactVolume(GameObject& object, float width)
{
    object.Layer = RoadLayer::CAT;
    auto& volume = object.Add<BoxCollider>(Vec3(width, 1, 2 * CAT_HALF_DEPTH));
    volume.Meets = TOUCHED;
    return volume;
}
} // namespace

CatController& AddCat(GameObject& parent)
{
    GameObject& body = parent.AddChild("Cat");
    body.Tag = PLAYER_TAG;
    auto& cat = body.Add<CatController>();
    cat.mover = body.Add<CatMovementController>();
    cat.rb = body.Add<RigidBody>();
    cat.mainCollider = AddContactVolume(body, CAT_WIDTH);
    cat.radius = CAT_WIDTH / 2;
    cat.noteMask = MaskOf(RoadLayer::NOTE);
    body.Add<CatMishap>(AddParticles(body, "Mishap", MishapLayers()));
    cat.skin = AddCatSkin(body);
    cat.wings = AddWings(body);
    cat.wings->SetActive(false);

    GameObject& automatic = body.AddChild("AutoTrigger");
    automatic.SetActive(false);
    automatic.Add<RigidBody>();
    AddContactVolume(automatic, AUTO_PLAY_WIDTH);
    cat.autoTrigger = automatic.Add<CatAutoTrigger>();
    cat.autoTrigger->catController = cat;

    GameObject& shadow = parent.AddChild("CatShadow");
    shadow.Add<CatShadow>(body);
    AddDecal(shadow, Decal::Shadow, Vec2(1.3f, 1.45f), "Road/Shadow");
    return cat;
}
} // namespace Zendrik::Tunefurs
