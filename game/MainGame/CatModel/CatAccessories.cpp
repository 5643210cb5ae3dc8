// What the cats wear. Each is modelled about the middle of the head, or about its top if it is a hat.
#include "framework/UI/Kit/Theme.h"
#include "game/MainGame/CatModel/CatRig.h"
#include "game/MainGame/CatModel/CatShape.h"

#include <map>

namespace Zendrik::Tunefurs
{
namespace
{
// The builder keeps its place and paint from one call to the next. OnTop and AtNeck set both, so
// shapes chained after them use local coordinates until the next At, which replaces the place
// instead of adding to it.
struct Fitting
{
    MeshBuilder& Cat;
    Vec3 Head; // its radii
    Color Main;
    Color Trim;

    MeshBuilder& OnTop(float tilt = 0) const
    {
        // The place is turned by the same tilt as the hat, so a leaning hat slides round the head
        // instead of tipping off it. The 0.04 sinks its base into the head.
        return Cat.At(Euler(0, 0, tilt) * Vec3(0, Head.y - 0.04f, 0), {0, 0, tilt}).Paint(Main);
    }
    MeshBuilder& AtNeck() const { return Cat.At({0, -0.37f, -0.1f}, {16, 0, 0}).Paint(Main); }
};

// `count` points around the y axis.
std::vector<Vec3> Around(int count, float radius, float y)
{
    std::vector<Vec3> points;
    // Five points stand 72 degrees apart, from 0 at the +z side to 288, so the first is not
    // repeated.
    for (int i = 0; i < count; ++i)
        points.push_back(Euler(0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0) * Vec3(0, y, radius));
    return points;
}

// The loops take the paint and place that are current, so the caller sets both first.
void Bow(MeshBuilder& cat, Color knot)
{
    for (const float side : {-1.0f, 1.0f})
        cat.Cone({side * 0.02f, 0, 0}, 0.04f, {side * 0.15f, 0, 0}, 0.095f);
    cat.Paint(knot).Ball({0, 0, 0.05f}, 0.058f);
}

void Bell(const Fitting& fit)
{
    fit.AtNeck().Ring(Vec3(0), 0.35f, 0.065f).Paint(fit.Trim).Ball({0, -0.05f, 0.43f}, 0.085f);
}

void BowTie(const Fitting& fit)
{
    // The last At drops the tilt of the neck but keeps the main paint, which the loops of the bow
    // need.
    fit.AtNeck().Ring(Vec3(0), 0.35f, 0.045f).At({0, -0.49f, 0.3f});
    Bow(fit.Cat, fit.Trim);
}

void Scarf(const Fitting& fit)
{
    // Going back to the middle of the head lets the loose end be given in untilted head
    // coordinates.
    fit.AtNeck().Ring(Vec3(0), 0.35f, 0.095f).At(Vec3(0));
    fit.Cat.Cone({-0.3f, -0.34f, -0.22f}, 0.07f, {-0.52f, -0.44f, -0.42f}, 0.095f);
    fit.Cat.Paint(fit.Trim).Ball({-0.57f, -0.46f, -0.47f}, 0.1f);
}

void Ribbon(const Fitting& fit)
{
    // Places given as shares of the head's radii follow the shape of each cat's head.
    fit.Cat.At(fit.Head * Vec3(0.1f, 1.02f, 0.3f), {-20, 0, -10}, Vec3(1.25f)).Paint(fit.Main);
    Bow(fit.Cat, fit.Trim);
}

void Flower(const Fitting& fit)
{
    fit.Cat.At(fit.Head * Vec3(-0.5f, 0.78f, 0.52f), {42, -25, 0}).Paint(fit.Main);
    for (const Vec3 petal : Around(5, 0.115f, 0))
        fit.Cat.Ball(petal, {0.085f, 0.045f, 0.085f});
    fit.Cat.Paint(fit.Trim).Ball({0, 0.035f, 0}, 0.068f);
}

void Sprout(const Fitting& fit)
{
    fit.OnTop().Capsule(Vec3(0), {0, 0.2f, 0}, 0.028f);
    // This At replaces the one of OnTop, so the height of the head has to be added again.
    for (const float side : {-1.0f, 1.0f})
        fit.Cat.At({side * 0.12f, fit.Head.y + 0.22f, 0}, {0, 0, side * 28}).Ball(Vec3(0), {0.135f, 0.06f, 0.085f});
}

void Strawberry(const Fitting& fit)
{
    const Vec3 radii{0.25f, 0.24f, 0.25f};
    // The berry reaches 0.24 below its centre, so its lower 0.16 is sunk into the head.
    const Vec3 center{0, fit.Head.y + 0.08f, 0};
    fit.Cat.Paint(fit.Main).Ball(center, radii).Paint(fit.Trim);
    // At 0.14 from the axis the berry's surface is about 0.199 above its centre, so leaf tips at
    // 0.2 just rest on it.
    for (const Vec3 leaf : Around(5, 0.14f, 0.2f))
        fit.Cat.Cone(center + Vec3(0, 0.24f, 0), 0.045f, center + leaf, 0.025f);
    fit.Cat.Capsule(center + Vec3(0, 0.24f, 0), center + Vec3(0.03f, 0.36f, 0), 0.025f);
    // Twelve seeds in steps of 30 degrees go once round. Even ones sit at 26 and odd ones at 2,
    // which makes two staggered rows of six.
    for (int i = 0; i < 12; ++i)
        Hide(fit.Cat, HEAD, radii, center)
            .Daub(Palette::CREAM, 30.0f * static_cast<float>(i), i % 2 ? 2 : 26, {4, 6.5f});
}

void PartyHat(const Fitting& fit)
{
    fit.OnTop(-8).Cone(Vec3(0), 0.19f, {0, 0.44f, 0}, 0.025f).Paint(fit.Trim);
    // The cone has narrowed to a radius of about 0.168 at the lower ring and 0.096 at the upper
    // one, so rings of 0.18 and 0.105 stand just proud of it.
    fit.Cat.Ring({0, 0.06f, 0}, 0.18f, 0.04f).Ring({0, 0.25f, 0}, 0.105f, 0.028f).Ball({0, 0.49f, 0}, 0.075f);
}

void WizardHat(const Fitting& fit)
{
    fit.OnTop(6).Disc({0, 0.02f, 0}, 0.38f, 0.06f, 0.03f).Cone({0, 0.08f, 0}, 0.21f, {0, 0.42f, 0}, 0.09f);
    // The bent tip starts at the height and radius where the cone below ends, so the two join
    // without a step.
    fit.Cat.Cone({0, 0.42f, 0}, 0.09f, {0.2f, 0.55f, 0}, 0.03f);
    fit.Cat.Paint(fit.Trim).Ring({0, 0.11f, 0}, 0.205f, 0.04f).Ball({0.25f, 0.53f, 0}, 0.06f);
}

void Beret(const Fitting& fit)
{
    fit.OnTop(-12).Ball({0, 0.06f, 0}, {0.33f, 0.12f, 0.33f}).Capsule({0, 0.16f, 0}, {0.02f, 0.24f, 0}, 0.025f);
}

void SailorCap(const Fitting& fit)
{
    fit.OnTop(8).Disc({0, 0.17f, 0}, 0.29f, 0.12f, 0.06f).Paint(fit.Trim).Disc({0, 0.05f, 0}, 0.23f, 0.14f, 0.03f);
    fit.Cat.Ball({0, 0, 0.2f}, {0.19f, 0.03f, 0.15f}).Paint(Palette::SUN).Ball({0, 0.13f, 0.28f}, 0.05f);
}

void Beanie(const Fitting& fit)
{
    fit.OnTop().Ball({0, -0.02f, 0}, {0.29f, 0.26f, 0.33f}).Paint(fit.Trim);
    fit.Cat.Ring({0, 0, 0}, 0.29f, 0.07f).Ball({0, 0.3f, 0}, 0.1f);
}

void Crown(const Fitting& fit)
{
    fit.OnTop(-6).Disc({0, 0.07f, 0}, 0.2f, 0.14f, 0.03f);
    for (const Vec3 point : Around(5, 0.15f, 0.12f))
    {
        // A point 0.15 out and 0.12 up gets its tip 0.21 out and 0.288 up, so the spikes flare
        // outwards.
        const Vec3 tip = point * Vec3(1.4f, 2.4f, 1.4f);
        fit.Cat.Paint(fit.Main).Cone(point, 0.065f, tip, 0.02f).Paint(fit.Trim).Ball(tip, 0.04f);
    }
}

void Horn(const Fitting& fit)
{
    fit.Cat.At(fit.Head * Vec3(0, 0.85f, 0.45f), {22, 0, 0})
        .Paint(fit.Main)
        .Cone(Vec3(0), 0.095f, {0, 0.4f, 0}, 0.018f);
    // The place must return to the middle of the head first, or the mane would be built in the
    // tilted axes of the horn.
    const Hide head(fit.Cat.At(Vec3(0)), HEAD, fit.Head);
    // The exchange hands out the old pitch before lowering it, so the four locks sit at 88, 65, 42
    // and 19.
    for (float pitch = 88; const Color lock : {fit.Trim, Palette::SUN, Palette::MINT, Palette::SKY})
        fit.Cat.Paint(lock).Ball(head.PointAt(180, std::exchange(pitch, pitch - 23)), 0.125f);
}

void Antennae(const Fitting& fit)
{
    for (const float side : {-1.0f, 1.0f})
    {
        const Vec3 stalk[] = {{side * 0.09f, 0, 0.1f}, {side * 0.11f, 0.2f, 0.14f}, {side * 0.18f, 0.35f, 0.2f}};
        // OnTop is called for each side because the ball leaves the trim paint behind, and the
        // second stalk needs the main one.
        fit.OnTop().Tube(stalk, 0.018f).Paint(fit.Trim).Ball(stalk[2], 0.07f);
    }
}

void Headphones(const Fitting& fit)
{
    std::vector<Vec3> band;
    // Thirteen points run from ear to ear, 0.04 outside the head. The cosine moves the band 0.1
    // along z at the top and not at all at the ears.
    for (float angle = -90; angle <= 90; angle += 15)
        band.push_back((fit.Head + 0.04f) * (Euler(0, 0, angle) * Vec3(0, 1, 0)) +
                       Vec3(0, 0, 0.1f * std::cos(Radians(angle))));
    fit.Cat.Paint(fit.Main).Tube(band, 0.045f);
    for (const float side : {-1.0f, 1.0f})
    {
        // The turn points the local y axis outwards on either side, so the trim disc at y = 0.09
        // lands on the outer face of both cups.
        fit.Cat.At({side * fit.Head.x, 0, 0}, {0, 0, -side * 90}).Paint(fit.Main).Disc(Vec3(0), 0.2f, 0.17f, 0.07f);
        fit.Cat.Paint(fit.Trim).Disc({0, 0.09f, 0}, 0.11f, 0.06f, 0.03f);
    }
}

void Sunglasses(const Fitting& fit)
{
    const Hide head(fit.Cat, HEAD, fit.Head);
    std::vector<Vec3> strap;
    // Both 0 and 360 are included, so the strap closes on itself.
    for (float yaw = 0; yaw <= 360; yaw += 15)
        strap.push_back(head.PointAt(yaw, 6) * 1.02f);
    // The outline is a setting of the shared builder, so it is put back for the shapes that
    // follow.
    fit.Cat.Paint(fit.Main).Outline(0).Tube(strap, 0.026f).Outline(MeshBuilder::USUAL_OUTLINE);
    for (const float side : {-1.0f, 1.0f})
    {
        // Pitching by 90 stands the flat ring up. The lens turns by 20 degrees though it sits at
        // 27, so it faces a little more forward than the head's surface there.
        fit.Cat.At(head.PointAt(side * 27, 0) * 1.05f, {90, side * 20, 0}).Paint(fit.Main).Ring(Vec3(0), 0.16f, 0.028f);
        fit.Cat.Outline(0).Paint(fit.Trim).Ball(Vec3(0), {0.16f, 0.03f, 0.16f});
        fit.Cat.Paint(WHITE)
            .Capsule({0.08f, 0.028f, -0.03f}, {0.02f, 0.028f, -0.09f}, 0.016f)
            .Outline(MeshBuilder::USUAL_OUTLINE);
    }
}
} // namespace

void ModelAccessory(MeshBuilder& cat, const CatLook& look, const CatAccessory& accessory)
{
    static const std::map<std::string_view, void (*)(const Fitting&)> KINDS = {
        {"Antennae", Antennae},     {"Beanie", Beanie},         {"Bell", Bell},
        {"Beret", Beret},           {"BowTie", BowTie},         {"Crown", Crown},
        {"Flower", Flower},         {"Headphones", Headphones}, {"Horn", Horn},
        {"PartyHat", PartyHat},     {"Ribbon", Ribbon},         {"SailorCap", SailorCap},
        {"Scarf", Scarf},           {"Sprout", Sprout},         {"Strawberry", Strawberry},
        {"Sunglasses", Sunglasses}, {"WizardHat", WizardHat}};

    // The kind must match a key exactly, including its capitals, and a new accessory needs an
    // entry in the table.
    ENGINE_ASSERT(KINDS.contains(accessory.Kind));
    KINDS.at(accessory.Kind)({cat.Bone(HEAD), HeadRadii(look), accessory.Main, accessory.Trim});
    // Resets the place, so that whatever is modelled next does not start from where the accessory
    // ended.
    cat.At(Vec3(0));
}
} // namespace Zendrik::Tunefurs
