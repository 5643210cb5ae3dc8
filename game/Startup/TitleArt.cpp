#include "game/Startup/TitleArt.h"

#include "engine/Core/Time.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Its children hop one after the other. It goes by the clock, so a change of scene does not break its step.
class Wave final : public Component
{
protected:
    void OnEnable() override { Update(); }
    void Update() override
    {
        double phase = Time::RealNow() * 5;
        for (const auto& child : Object().Children())
        {
            child->Local.Position.y = 46 * static_cast<float>(std::max(std::sin(phase), 0.0));
            phase -= 0.8;
        }
    }
};
} // namespace

GameObject& AddLogo(GameObject& parent)
{
    Sunburst(parent, WHITE.WithAlpha(0.22f), At::Center(0, 370).Size(1300));
    return Picture(parent, "UI/Title/Logo", At::Center(0, 370).Size(1000, 660)).Object();
}

GameObject& AddParade(GameObject& parent)
{
    GameObject& parade = AddRect(parent, "Parade", At::Center(0, -260).Size(760, 130));
    for (float x = -300; const char* icon : {"Note", "Fish", "Star", "Fish", "Note"})
        Icon(parade, icon, At::Center(std::exchange(x, x + 150)).Size(120));
    parade.Add<Wave>();
    return parade;
}
} // namespace Zendrik::Tunefurs
