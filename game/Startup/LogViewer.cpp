/*
 * Builds a hidden canvas with a column of ten labels and hands them to a component that rewrites
 * them from the log history in every update. The component switches the log on when it wakes,
 * which is why the canvas is hidden before the component is added.
 */
#include "game/Startup/LogViewer.h"

#include "engine/Core/Log.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr std::size_t LINES = 10;
constexpr float LINE_HEIGHT = 36;

Color ColorOf(Log::Level level)
{
    return level == Log::Level::Error ? Palette::CORAL : level == Log::Level::Warning ? Palette::SUN : WHITE;
}

class LogViewer final : public Component
{
public:
    std::array<Handle<Text>, LINES> Lines;

protected:
    void Awake() override
    {
        Log::SetEnabled(true);
        Object().KeepAcrossScenes();
    }

    void Update() override
    {
        const auto& history = Log::History();
        const std::size_t shown = std::min(history.size(), LINES);
        for (std::size_t line = 0; line < shown; ++line)
        {
            const Log::Entry& entry = history[history.size() - shown + line];
            Lines[line]->Value = entry.Message;
            Lines[line]->Tint = ColorOf(entry.Severity);
        }
    }
};
} // namespace

GameObject& AddLogViewer(GameObject& scene)
{
    GameObject& canvas = ScreenCanvas(scene, "Reporter", SortOrder::DEBUG_TOOLS);
    canvas.SetActive(false);
    const Place place = At::Top().Wide().Height(LINES * LINE_HEIGHT);
    GameObject& area = SafeArea(canvas);
    Box(area, Palette::NIGHT.WithAlpha(0.55f), 0, place);
    GameObject& column = Column(area, 0, place);
    for (Handle<Text>& line : canvas.Add<LogViewer>().Lines)
        line = Label(column, "", TextStyle{.Size = 26}.Left(), At::Wide(16).Height(LINE_HEIGHT));
    return canvas;
}
} // namespace Zendrik::Tunefurs
