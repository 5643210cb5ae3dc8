// The bones that every skin shares. The cat faces along z with its paws at y = 0.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

#include <array>

namespace Zendrik::Tunefurs
{
struct CatLook;

// A parent comes before its children.
enum CatBone
{
    ROOT,
    BODY,
    HEAD,
    LEFT_EAR,
    RIGHT_EAR,
    BROW, // an expression narrows the eyes here, so that blinking can go on below it
    EYES,
    MOUTH,
    FRONT_LEFT_LEG,
    FRONT_RIGHT_LEG,
    HIND_LEFT_LEG,
    HIND_RIGHT_LEG,
    TAIL_BASE,
    TAIL_MIDDLE,
    TAIL_TIP,
    CAT_BONE_COUNT
};

struct CatJoint
{
    CatBone Parent;
    Transform Rest;
};

inline constexpr Vec3 BODY_RADII{0.39f, 0.34f, 0.46f};
inline constexpr float TAIL_PIECE = 0.24f;
inline constexpr float EYE_HEIGHT = -0.01f;

Vec3 HeadRadii(const CatLook& look);
std::array<CatJoint, CAT_BONE_COUNT> JointsOf(const CatLook& look);

// The objects that carry one model's bones.
struct CatRig
{
    CatRig(GameObject& parent, const CatLook& look);

    GameObject& operator[](CatBone bone) const { return *Bones[bone]; }

    std::vector<Handle<GameObject>> Bones;
};
} // namespace Zendrik::Tunefurs
