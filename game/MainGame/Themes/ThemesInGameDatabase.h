// Finds theme sets by id or by name, and holds the one in use.
#pragma once

#include "game/MainGame/Themes/ThemesInGameConfig.h"

#include <optional>

namespace Zendrik
{
enum class ThemeSpecialName;
}

namespace Zendrik::Tunefurs
{
class ThemesInGameDatabase
{
public:
    static ThemesInGameDatabase& Instance();

    std::vector<std::string> ListThemes; // the paths of the sets that ship

    // While no set is held, asking for one loads the default set.
    const ThemeDetailConfig& ThemeDetailConfigCur();
    int SumOptions();
    const ThemesInGameConfig& GetCurrentTheme();
    const ThemesInGameConfig& GetTheme(int idTheme);

    // Each falls back on the default set.
    void LoadThemeDetailConfig(int id);
    void LoadThemeForSpecialSong(ThemeSpecialName nameTheme);
    void LoadThemeByName(std::string_view nameTheme);
    void LoadThemeDefault();

    void UnloadThemeDetailConfig();

private:
    bool TryLoad(const std::string& path);

    static std::optional<ThemesInGameDatabase>& m_instance;

    std::optional<ThemeDetailConfig> _themeDetailConfigCur;
};
} // namespace Zendrik::Tunefurs
