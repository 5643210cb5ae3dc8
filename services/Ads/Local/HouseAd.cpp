/*
 * Supplies the drawing pieces that the ad formats share. Box is the base of the shapes: Raised,
 * Wash, Medallion and AdTag all go through it. Two small components add behaviour to an object
 * that already exists, Motion by posing it from the real clock and TapArea by passing on touches.
 */
#include "services/Ads/Local/HouseAd.h"

#include "engine/Core/Time.h"
#include "services/Ads/Local/LocalAdNetwork.h"

namespace Services::HouseStyle
{
namespace
{
class Motion final : public Component
{
public:
    explicit Motion(std::function<void(Transform&, float)> pose) : m_pose(std::move(pose)) {}

private:
    // Poses the object as soon as it is enabled, so it is not seen unposed before the first
    // LateUpdate.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override { m_pose(Object().Local, static_cast<float>(Time::RealNow() - m_start)); }

    std::function<void(Transform&, float)> m_pose;
    // Counted from creation, so time spent disabled passes for the pose as well.
    double m_start = Time::RealNow();
};

class TapArea final : public Control
{
public:
    explicit TapArea(Action tapped) : m_tapped(std::move(tapped)) {}

private:
    void OnRelease(bool isStillOver) override
    {
        // A touch that slides off before it is let go does nothing.
        if (isStillOver)
            m_tapped();
    }

    Action m_tapped;
};
} // namespace

Shape& Box(GameObject& parent, Color color, const ShapeStyle& style, const Place& place)
{
    return AddRect(parent, "Box", place).Add<Shape>(color, style);
}

Shape& Raised(GameObject& parent, Color color, float radius, const Place& place)
{
    return Box(parent, color, {.Radius = radius, .Outline = 7, .OutlineColor = INK, .Lip = 12, .Shadow = 12}, place);
}

Text& Words(GameObject& parent, std::string text, const TextStyle& style, const Place& place)
{
    return AddRect(parent, "Words", place).Add<Text>(std::move(text), style);
}

Image& Icon(GameObject& parent, std::string_view name, const Place& place)
{
    return AddRect(parent, "Icon", place).Add<Image>(LoadSprite("UI/Icons/" + std::string(name)));
}

Shape& Wash(GameObject& parent, const HouseAd& ad, const ShapeStyle& style)
{
    Shape& wash = Box(parent, ad.Top, style, At::Fill());
    // The top colour came with the box; this one makes it run into the bottom colour.
    wash.BottomTint = ad.Bottom;
    return wash;
}

GameObject& Medallion(GameObject& parent, const HouseAd& ad, float diameter, const Place& place)
{
    // The line grows with the frame: a diameter of 660 gives an outline of 3 + 6 = 9.
    const ShapeStyle ring{.Radius = ShapeStyle::ROUND, .Outline = 3 + diameter / 110, .OutlineColor = INK};
    GameObject& frame = Box(parent, CREAM, ring, place.Size(diameter)).Object();
    // A cat gets more room than a cover: at 660 the margin is 5 + 60 = 65 against 5 + 27.5 = 32.5.
    const float margin = 5 + diameter / (ad.CatID ? 11 : 24);

    auto& picture = AddRect(frame, "Picture", At::Fill(margin)).Add<Image>();
    if (!ad.CatID)
    {
        picture.Picture = LoadSprite(ad.Cover);
        picture.CornerRadius = ShapeStyle::ROUND;
    }
    else if (const auto& portraitOf = Use<LocalAdNetwork>().CatPortrait)
        picture.Picture = portraitOf(*ad.CatID);
    // Only the inner picture sways, 5 degrees to each side, which leaves the frame's own transform
    // free for the caller to animate.
    Animate(picture.Object(),
            [](Transform& local, float seconds) { local.Rotation = Euler(0, 0, 5 * std::sin(2.4f * seconds)); });
    return frame;
}

void AdTag(GameObject& parent, float height, const Place& place)
{
    // All parts scale with the height: 76 gives a tag about 118 wide with a corner radius of 22.8.
    const ShapeStyle tag{.Radius = height * 0.3f, .Outline = height / 14, .OutlineColor = INK};
    Words(Box(parent, SUN, tag, place.Size(height * 1.55f, height)).Object(), "Ad", PLAIN.Sized(height * 0.62f));
}

void Animate(GameObject& object, std::function<void(Transform&, float)> pose)
{
    object.Add<Motion>(std::move(pose));
}

void OnTap(GameObject& object, Action tapped)
{
    object.Add<TapArea>(std::move(tapped));
}
} // namespace Services::HouseStyle
