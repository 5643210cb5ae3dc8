/*
 * Builds a record whose label turns and a three-bar equalizer that is redrawn each frame from the
 * clock and the sound manager's state. Both builders work out their inner sizes from the width in
 * the place they are given, so a caller must set SizeX.
 */
#include "game/Screens/SongList/SongDisc.h"

#include "engine/Core/Time.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Widgets.h"
#include "framework/UI/RotateDisk.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float LABEL_SHARE = 0.64f;

class Equalizer final : public Component
{
public:
    std::array<Handle<RectTransform>, 3> Bars;

protected:
    void Update() override
    {
        const bool isPlaying = SoundManager::Instance().IsSongPlaying();
        for (std::size_t bar = 0; bar < Bars.size(); ++bar)
        {
            // The bars swing at 5, 6.7 and 8.4 radians a second and start 0, 2 and 4 radians in,
            // so they do not move in step.
            const double phase = Time::RealNow() * (5 + 1.7 * bar) + 2.0 * bar;
            const float level = isPlaying ? static_cast<float>(std::abs(std::sin(phase))) : 0;
            Bars[bar]->AnchorMax.y = 0.3f + 0.7f * level;
        }
    }
};
} // namespace

Image& AddRecord(GameObject& parent, const Place& place)
{
    GameObject& record = Picture(parent, "UI/SongList/Record", place).Object();
    Image& label = Picture(record, "", At::Center().Size(*place.SizeX * LABEL_SHARE));
    label.CornerRadius = ShapeStyle::ROUND;
    // Sits on the label alone, so the record's own picture stays still.
    label.Object().Add<RotateDisk>();
    return label;
}

void AddEqualizer(GameObject& parent, const Place& place)
{
    GameObject& root = AddRect(parent, "Equalizer", place);
    const float pitch = *place.SizeX / 3;
    // Each bar fills 0.7 of its pitch, with 0.15 free on either side. A width of 36 gives a pitch
    // of 12 and bars 8.4 wide at 1.8, 13.8 and 25.8.
    for (float x = pitch * 0.15f; Handle<RectTransform> & bar : root.Add<Equalizer>().Bars)
    {
        bar = Box(root, WHITE, ShapeStyle::ROUND, At::Left(x).Tall().Width(pitch * 0.7f)).Object().Get<RectTransform>();
        x += pitch;
    }
}
} // namespace Zendrik::Tunefurs::UI
