/*
 * Builds the mesh of a skin out of simple solids and paints markings on them as thin curved
 * sheets. ModelCat makes the solids, pattern, face, ears, tail and accessories through one
 * MeshBuilder, whose settings hold until changed, so outline, shading and detail are put back to
 * normal after each special use. Hide lays the sheets on an ellipsoid, and their layer numbers,
 * not the order of the calls, decide which covers which. A ball gets no body, legs or body
 * markings.
 */
#include "game/MainGame/CatModel/CatShape.h"

#include "framework/UI/Kit/Theme.h"
#include "game/MainGame/CatModel/CatRig.h"

#include <glm/geometric.hpp>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr Color BLUSH = Color::Hex(0xFF9DB4);
constexpr Color NOSE = Color::Hex(0xF2688C);
constexpr Color THROAT = Color::Hex(0x7A2B4B);
constexpr float LINE = 0.011f; // of the whiskers and the smile

// Where a pattern lies: above the coat, below the face.
void PaintPattern(const Hide& head, const Hide& body, const CatLook& look)
{
    const Color ink = look.Markings;
    const auto onBody = [&](Color color, float yaw, float pitch, Vec2 extent) {
        if (!look.IsBall)
            body.Daub(color, yaw, pitch, extent);
    };

    if (look.Pattern == "Stripes")
    {
        head.Daub(ink, 0, 48, {4.5f, 22});
        head.DaubPair(ink, 23, 47, {4, 16}, 6);
        head.DaubPair(ink, 84, -2, {17, 4});
        head.DaubPair(ink, 86, 15, {15, 4});
        for (const float pitch : {62.0f, 38.0f, 14.0f})
            head.Daub(ink, 180, pitch, {38 - std::abs(pitch - 38) / 2, 6});
        for (const float pitch : {84.0f, 60.0f, 36.0f})
            onBody(ink, 180, pitch, {pitch * 0.75f + 12, 7});
    }
    else if (look.Pattern == "Patches")
    {
        head.Daub(ink, 48, 34, {38, 34}, 20);
        head.Daub(look.Ears, -72, 44, {36, 30});
        head.Daub(ink, -160, 24, {30, 26});
        onBody(look.Ears, 140, 46, {34, 30});
        onBody(ink, -105, 34, {28, 28});
    }
    else if (look.Pattern == "Spots")
    {
        constexpr float GOLDEN_ANGLE = 137.5f;
        for (int i = 0; i < 26; ++i)
        {
            // Brings the angle into -180 to 180, so that the test against the face below works for
            // both sides: the third spot, at 275, becomes -85.
            const float yaw = std::remainder(GOLDEN_ANGLE * static_cast<float>(i), 360.0f);
            // Equal steps in the sine cover equal areas of a sphere, so the spots do not crowd at
            // the top; they run from 76 degrees down to -13.
            const float pitch = Degrees(std::asin(0.97f - static_cast<float>(i) / 21));
            if (std::abs(yaw) > 58 || pitch > 26)
                head.Daub(ink, yaw, pitch, {7, 5.5f}, yaw);
            onBody(ink, yaw, pitch, {9, 7});
        }
    }
    else if (look.Pattern == "Mask")
        head.Daub(ink, 0, -8, {46, 31});
    else if (look.Pattern == "Panda")
    {
        head.DaubPair(ink, 30, -2, {16, 21}, 24);
        onBody(ink, 180, 84, {100, 22});
    }
    else if (look.Pattern == "Blaze")
    {
        head.Daub(ink, 0, 4, {8, 36});
        head.Daub(ink, 0, -34, {52, 24});
    }
}

void ModelFace(MeshBuilder& cat, const Hide& head, const CatLook& look)
{
    const Vec3 radii = HeadRadii(look);
    head.DaubPair(look.Muzzle, 9, -22, {14, 12}, 0, 2);
    head.DaubPair(BLUSH, 48, -21, {9, 6}, 0, 2);

    // The EYES bone sits at EYE_HEIGHT, so that squinting and blinking close towards the line of
    // the eyes; moving the centre back by as much keeps the eyes on the surface of the head.
    const Hide eyes(cat, EYES, radii, {0, -EYE_HEIGHT, 0});
    cat.Shading(0);
    eyes.DaubPair(Palette::INK, 28, -1, {11.5f, 16}, 0, 3);
    eyes.DaubPair(look.Eyes, 28, -5.5f, {8.6f, 9.5f}, 0, 4);
    eyes.DaubPair(Palette::INK, 27.5f, 0.5f, {7.6f, 10.5f}, 0, 5);
    for (const float yaw : {-28.0f, 28.0f}) // the light falls on both from one side
    {
        eyes.Daub(WHITE, yaw + 3, 6, {4.4f, 5.4f}, 0, 6);
        eyes.Daub(WHITE, yaw - 4, -7, {2, 2.4f}, 0, 6);
    }

    cat.Bone(HEAD).Outline(0).Paint(NOSE).Ball(head.PointAt(0, -12) * 1.01f, {0.048f, 0.034f, 0.035f});
    cat.Paint(Palette::INK);
    for (const float side : {-1.0f, 1.0f})
    {
        std::vector<Vec3> smile;
        // The 1.02 lifts the line by about 0.009 at the front of the usual head, above the muzzle
        // patches, which lie 2 * 0.0035 = 0.007 off it.
        for (const Vec2 at : {Vec2(0, -15), {1, -20}, {4, -23.5f}, {8, -24}, {11.5f, -21}})
            smile.push_back(head.PointAt(side * at.x, at.y) * 1.02f);
        cat.Tube(smile, LINE);
        for (const float slope : {-1.0f, 0.6f})
        {
            const Vec3 root = head.PointAt(side * 60, slope * 4 - 13);
            cat.Capsule(root, root + Vec3(side * 0.22f, slope * 0.05f, 0.02f), LINE);
        }
    }

    // Made at full size around the bone; the rest scale of 0.25 shuts it and the clips open it.
    cat.Bone(MOUTH).Paint(THROAT).Ball({0, -0.01f, 0.015f}, {0.095f, 0.085f, 0.04f});
    cat.Paint(BLUSH).Ball({0, -0.045f, 0.027f}, {0.062f, 0.042f, 0.036f});
    cat.Shading(1).Outline(MeshBuilder::USUAL_OUTLINE);
}

void ModelEars(MeshBuilder& cat, const CatLook& look)
{
    for (const CatBone ear : {LEFT_EAR, RIGHT_EAR})
    {
        cat.Bone(ear).At(Vec3(0), Vec3(0), {1, 1, 0.6f});
        cat.Paint(look.Ears).Cone({0, 0, 0}, 0.2f, {0, 0.29f, 0}, 0.05f);
        cat.Outline(0).Paint(BLUSH).Cone({0, 0.07f, 0.095f}, 0.105f, {0, 0.25f, 0.055f}, 0.028f);
        cat.Outline(MeshBuilder::USUAL_OUTLINE).At(Vec3(0));
    }
}

void ModelBody(MeshBuilder& cat, const Hide& body, const CatLook& look)
{
    cat.Bone(BODY).Paint(look.Coat).Ball(Vec3(0), BODY_RADII);
    body.Daub(look.Muzzle, 0, -14, {34, 44}, 0, 2);
    for (const CatBone leg : {FRONT_LEFT_LEG, FRONT_RIGHT_LEG, HIND_LEFT_LEG, HIND_RIGHT_LEG})
    {
        cat.Bone(leg).Paint(look.Coat).Cone({0, -0.02f, 0}, leg >= HIND_LEFT_LEG ? 0.15f : 0.115f, {0, -0.2f, 0}, 0.1f);
        // The leg bone is 0.34 up and the paw reaches 0.245 + 0.095 = 0.34 below it, so it just
        // meets the ground. The pad reaches 0.318 + 0.028 = 0.346 and so shows through by 0.006.
        cat.Paint(look.Paws).Ball({0, -0.245f, 0.025f}, {0.122f, 0.095f, 0.14f});
        cat.Outline(0)
            .Paint(BLUSH)
            .Ball({0, -0.318f, 0.02f}, {0.062f, 0.028f, 0.07f})
            .Outline(MeshBuilder::USUAL_OUTLINE);
    }
}

void ModelTail(MeshBuilder& cat, const CatLook& look)
{
    // A little darker than the back, against which it is seen.
    const Color fur = Lerp(look.Coat, look.Coat * Color::Hex(0xB0809A), 0.3f);
    float radius = 0.07f;
    for (const CatBone piece : {TAIL_BASE, TAIL_MIDDLE, TAIL_TIP})
    {
        const Color color = piece == TAIL_TIP ? look.Paws : fur;
        // Each piece ends 0.012 wider than it starts and the next starts 0.014 wider, which covers
        // the joint: an end of 0.082 meets a start of 0.084.
        cat.Bone(piece).Paint(color).Cone(Vec3(0), radius, {0, TAIL_PIECE, 0}, radius + 0.012f);
        radius += 0.014f;
    }
}
} // namespace

// Leaves the builder on this bone and colour with the usual outline, so a caller that wants others
// must set them after the call.
void Hide::Daub(Color color, float yaw, float pitch, Vec2 extent, float roll, int layer) const
{
    constexpr float LAYER_THICKNESS = 0.0035f;
    const Quat facing = Euler(-pitch, yaw, roll);
    const float reach = std::max(extent.x, extent.y);
    const int columns = reach > 30 ? 36 : reach > 10 ? 20 : 12;
    // Larger ovals get more rings, so that they follow the curve instead of cutting through it:
    // {14, 12} takes 20 columns and 2 rows, {46, 31} takes 36 and 5.
    const int rows = 1 + static_cast<int>(reach / 10);

    m_cat.Bone(m_bone).Paint(color).Outline(0).Sheet(columns, rows, [&](int column, int row) {
        const float turn = 2 * PI * static_cast<float>(column) / static_cast<float>(columns);
        const Vec2 at =
            Vec2(std::cos(turn), std::sin(turn)) * extent * (static_cast<float>(row) / static_cast<float>(rows));
        // The oval is laid out around straight ahead, then turned into place as a whole, so it
        // keeps its shape in degrees at any yaw or pitch.
        const Vec3 direction = facing * Euler(-at.y, at.x, 0) * Vec3(0, 0, 1);
        // On an ellipsoid the normal follows the direction divided by the radii, not the direction
        // itself.
        const Vec3 normal = glm::normalize(direction / m_radii);
        return MeshBuilder::SurfacePoint{
            m_center + m_radii * direction + normal * (LAYER_THICKNESS * static_cast<float>(layer)), normal};
    });
    m_cat.Outline(MeshBuilder::USUAL_OUTLINE);
}

void Hide::DaubPair(Color color, float yaw, float pitch, Vec2 extent, float roll, int layer) const
{
    Daub(color, yaw, pitch, extent, roll, layer);
    Daub(color, -yaw, pitch, extent, -roll, layer);
}

void ModelCat(MeshBuilder& cat, const CatLook& look)
{
    const Hide head(cat, HEAD, HeadRadii(look));
    const Hide body(cat, BODY, BODY_RADII);

    cat.Bone(HEAD).Paint(look.Coat).Detail(1.3f).Ball(Vec3(0), HeadRadii(look)).Detail(1);
    if (!look.IsBall)
        ModelBody(cat, body, look);
    PaintPattern(head, body, look);
    ModelFace(cat, head, look);
    ModelEars(cat, look);
    ModelTail(cat, look);
    for (const CatAccessory& accessory : look.Accessories)
        ModelAccessory(cat, look, accessory);
}
} // namespace Zendrik::Tunefurs
