// Models a skin from solids, each in the space of the bone that carries it.
#pragma once

#include "engine/Render/MeshBuilder.h"
#include "game/MainGame/CatModel/CatLook.h"

namespace Zendrik::Tunefurs
{
void ModelCat(MeshBuilder& cat, const CatLook& look);
void ModelAccessory(MeshBuilder& cat, const CatLook& look, const CatAccessory& accessory);

// A round piece of the cat, to be painted on. Angles are degrees: yaw from the front to the right, pitch upwards.
class Hide
{
public:
    Hide(MeshBuilder& cat, int bone, Vec3 radii, Vec3 center = Vec3(0))
        : m_cat(cat), m_bone(bone), m_radii(radii), m_center(center)
    {
    }

    // An oval that reaches `extent` degrees each way. A higher layer covers a lower one.
    void Daub(Color color, float yaw, float pitch, Vec2 extent, float roll = 0, int layer = 1) const;

    // On the right, and its mirror image on the left.
    void DaubPair(Color color, float yaw, float pitch, Vec2 extent, float roll = 0, int layer = 1) const;

    Vec3 PointAt(float yaw, float pitch) const { return m_center + m_radii * (Euler(-pitch, yaw, 0) * Vec3(0, 0, 1)); }

private:
    MeshBuilder& m_cat;
    int m_bone;
    Vec3 m_radii;
    Vec3 m_center;
};
} // namespace Zendrik::Tunefurs
