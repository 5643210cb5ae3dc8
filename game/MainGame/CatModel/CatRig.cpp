/*
 * Places the bones of a cat as a table of joints, then hangs one scene object per joint under the
 * given parent. JointsOf deals in numbers alone, so an icon can pose the joints without a scene;
 * CatRig makes the objects in the order of CatBone, by which they are looked up.
 */
#include "game/MainGame/CatModel/CatRig.h"

#include "game/MainGame/CatModel/CatLook.h"

namespace Zendrik::Tunefurs
{
Vec3 HeadRadii(const CatLook& look)
{
    return look.IsBall ? Vec3(0.58f, 0.56f, 0.56f) : Vec3(0.56f, 0.45f, 0.46f);
}

std::array<CatJoint, CAT_BONE_COUNT> JointsOf(const CatLook& look)
{
    const Vec3 head = HeadRadii(look);
    // About 0.9 of the way from the middle of the head to its surface, so the foot of the ear
    // sinks in.
    const Vec3 ear = head * Vec3(0.58f, 0.68f, -0.05f);

    std::array<CatJoint, CAT_BONE_COUNT> joints{};
    joints[BODY] = {ROOT, {{0, 0.43f, -0.14f}}};
    joints[HEAD] = {ROOT, {look.IsBall ? Vec3(0, head.y, 0) : Vec3(0, 0.93f, 0.2f)}};
    joints[LEFT_EAR] = {HEAD, {ear * Vec3(-1, 1, 1), Euler(0, 0, 22)}};
    joints[RIGHT_EAR] = {HEAD, {ear, Euler(0, 0, -22)}};
    joints[BROW] = {HEAD, {{0, EYE_HEIGHT, 0}}};
    joints[EYES] = {BROW, {}};
    joints[MOUTH] = {HEAD, {{0, -0.22f, head.z * 0.845f}, NO_ROTATION, Vec3(0.25f)}}; // shut: within the head
    joints[FRONT_LEFT_LEG] = {ROOT, {{-0.19f, 0.34f, 0.15f}}};
    joints[FRONT_RIGHT_LEG] = {ROOT, {{0.19f, 0.34f, 0.15f}}};
    joints[HIND_LEFT_LEG] = {ROOT, {{-0.27f, 0.34f, -0.34f}}};
    joints[HIND_RIGHT_LEG] = {ROOT, {{0.27f, 0.34f, -0.34f}}};
    // A ball has its tail on HEAD, so that it goes round when the head tumbles; the two pieces
    // after it inherit the 0.6 scale.
    joints[TAIL_BASE] = look.IsBall ? CatJoint{HEAD, {{0, -0.15f, -0.5f}, Euler(-75, 0, 0), Vec3(0.6f)}}
                                    : CatJoint{BODY, {{0, 0.08f, -0.4f}, Euler(-66, 0, 0) * Euler(0, 0, -52)}};
    joints[TAIL_MIDDLE] = {TAIL_BASE, {{0, TAIL_PIECE, 0}, Euler(22, 0, -6)}};
    joints[TAIL_TIP] = {TAIL_MIDDLE, {{0, TAIL_PIECE, 0}, Euler(30, 0, 24)}};
    return joints;
}

CatRig::CatRig(GameObject& parent, const CatLook& look)
{
    for (const CatJoint& joint : JointsOf(look))
    {
        GameObject& bone = (Bones.empty() ? parent : *Bones[joint.Parent]).AddChild("Bone");
        bone.Local = joint.Rest;
        Bones.emplace_back(bone);
    }
}
} // namespace Zendrik::Tunefurs
