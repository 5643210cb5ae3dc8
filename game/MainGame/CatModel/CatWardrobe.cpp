/*
 * Turns each look in the data into a skin that can be spawned as a model or drawn as an icon.
 * Build gives the model scene bones, a mesh and animators, while DrawIcon poses the same joints by
 * plain arithmetic; both get their shape from ModelCat.
 */
#include "game/MainGame/CatModel/CatWardrobe.h"

#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Portrait.h"
#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"
#include "game/MainGame/Cat/CatAnimation.h"
#include "game/MainGame/CatModel/CatClips.h"
#include "game/MainGame/CatModel/CatShape.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr int ICON_SIZE = 384;
constexpr Vec3 MIDDLE{0, 0.65f, 0};

Pixels DrawIcon(const CatLook& look)
{
    // Three quarters on, with its head cocked.
    auto joints = JointsOf(look);
    // The cat is turned 32 degrees past facing backwards along z, and the head's -20 takes most of
    // that back, so its face ends near 192, close to the 190 of a ball.
    joints[ROOT].Rest.Rotation = Euler(-6, 0, 0) * Euler(0, look.IsBall ? 180 : 212, 0);
    joints[HEAD].Rest.Rotation = Euler(0, look.IsBall ? 10 : -20, 6);
    joints[TAIL_BASE].Rest.Rotation = Euler(-30, 0, 0) * Euler(0, 0, 72);
    joints[TAIL_MIDDLE].Rest.Rotation = joints[TAIL_TIP].Rest.Rotation = Euler(0, 0, -32);

    std::vector<Transform> bones;
    for (const CatJoint& joint : joints)
        bones.push_back(bones.empty() ? joint.Rest : bones[joint.Parent] * joint.Rest);

    MeshBuilder cat(1.6f);
    ModelCat(cat, look);
    return DrawPortrait(cat.Finish(), bones, ICON_SIZE);
}
} // namespace

// Both callbacks keep this, so a skin must stay at one address, which the list ensures. Look is
// declared first because the model's name is read from it once the argument has been moved away.
CatWardrobe::Skin::Skin(CatLook look)
    : Look(std::move(look)), Shape([this](MeshBuilder& cat) { ModelCat(cat, Look); }),
      Model(GameDataFilePath::CAT_SKIN_PATH + Look.Name, [this](GameObject& model) { Build(model); })
{
}

void CatWardrobe::Skin::Build(GameObject& model) const
{
    // Ground undoes the offset of Scroll, so the paws stay at the model's origin, while turning
    // Scroll spins the cat around its middle, 0.65 up.
    GameObject& scroll = model.AddChild("Scroll", MIDDLE);
    const CatRig rig(scroll.AddChild("Ground", -MIDDLE), Look);
    model.Add<MeshRenderer>(Shape).Bones = rig.Bones;

    Animator& animator = AnimateCat(model, rig, Look);
    model.Add<CatAnimation>(animator, rig[ROOT].AddChild("Wings", {0, 0.72f, -0.3f}), scroll);
}

CatWardrobe::CatWardrobe()
{
    for (CatLook& look : RequireRecord<std::vector<CatLook>>("Cats/Looks"))
        m_skins.emplace_back(std::move(look));
}

SpriteRef CatWardrobe::IconOf(std::string_view modelName) const
{
    for (const Skin& skin : m_skins)
        if (skin.Look.Name == modelName)
            return WholeSprite(
                std::make_shared<Texture>(ICON_SIZE, ICON_SIZE, [look = skin.Look] { return DrawIcon(look); }));
    return nullptr;
}
} // namespace Zendrik::Tunefurs
