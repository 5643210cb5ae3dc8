/*
 * Turns an id, a name or a special song into the path of a theme set, and holds at most one loaded
 * set. The loaders pass their candidate paths to TryLoad and end in LoadThemeDefault when none
 * works. The getters go through ThemeDetailConfigCur, so the first of them may load the default
 * set. What they return points into the held set, and must not be kept across a load or an unload.
 */
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

#include "engine/Storage/Resources.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemeSetLoader.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

namespace Zendrik::Tunefurs
{
BOOST_DESCRIBE_STRUCT(ThemesInGameDatabase, (), (ListThemes))

namespace
{
const std::string DEFAULT_SETS = "Themes/Default/ThemeDetailConfig_";
const std::string SPECIAL_SETS = "Themes/Special/ThemeDetailConfig_";
} // namespace

std::optional<ThemesInGameDatabase>& ThemesInGameDatabase::m_instance =
    ClassWide<std::optional<ThemesInGameDatabase>>();

ThemesInGameDatabase& ThemesInGameDatabase::Instance()
{
    if (!m_instance)
        m_instance = RequireRecord<ThemesInGameDatabase>("Database/ThemesInGameDatabase");
    return *m_instance;
}

const ThemeDetailConfig& ThemesInGameDatabase::ThemeDetailConfigCur()
{
    if (!_themeDetailConfigCur)
        LoadThemeDefault();
    return *_themeDetailConfigCur;
}

int ThemesInGameDatabase::SumOptions()
{
    return static_cast<int>(ThemeDetailConfigCur().ListThemes.size());
}

const ThemesInGameConfig& ThemesInGameDatabase::GetCurrentTheme()
{
    // The remainder wraps CurrentTheme around the set: with 3 themes, a value of 7 gives theme 1.
    return GetTheme(ThemeCatControl::CurrentTheme % SumOptions());
}

const ThemesInGameConfig& ThemesInGameDatabase::GetTheme(int idTheme)
{
    ENGINE_ASSERT(idTheme >= 0 && idTheme < SumOptions());
    return ThemeDetailConfigCur().ListThemes[static_cast<std::size_t>(idTheme)];
}

void ThemesInGameDatabase::LoadThemeDetailConfig(int id)
{
    if (id <= 0 || !TryLoad(fmt::format("Themes/Default/ThemeDetailConfig_v{0}", id)))
        LoadThemeDefault();
}

void ThemesInGameDatabase::LoadThemeForSpecialSong(ThemeSpecialName nameTheme)
{
    const std::string path = SPECIAL_SETS + boost::describe::enum_to_string(nameTheme, "");
    // A VersionEffectIngame other than 0 tries the "_new" set first, then the plain one; 0 goes
    // straight to the plain one.
    const bool prefersNew = GameManager::Instance().RemoteConfigData().VersionEffectIngame != 0;
    if (!(prefersNew && TryLoad(path + "_new")) && !TryLoad(path))
        LoadThemeDefault();
}

void ThemesInGameDatabase::LoadThemeByName(std::string_view nameTheme)
{
    const std::string name(nameTheme);
    // Where both folders have a set of this name, the special one wins.
    if (!TryLoad(SPECIAL_SETS + name) && !TryLoad(DEFAULT_SETS + name))
        LoadThemeDefault();
}

void ThemesInGameDatabase::LoadThemeDefault()
{
    const bool isLoaded = TryLoad(DEFAULT_SETS + "v2");
    ENGINE_ASSERT(isLoaded);
}

void ThemesInGameDatabase::UnloadThemeDetailConfig()
{
    _themeDetailConfigCur.reset();
}

bool ThemesInGameDatabase::TryLoad(const std::string& path)
{
    // A missing file leaves the held set as it was. Once the file is found, the old set goes
    // before the new one is read, so a failed read leaves none held.
    if (!Use<Resources>().Exists(path + ".json"))
        return false;
    UnloadThemeDetailConfig();
    Result<ThemeDetailConfig> set = LoadThemeSet(path);
    if (set)
        _themeDetailConfigCur = std::move(*set);
    else
        Log::Error(set.Error());
    return _themeDetailConfigCur.has_value();
}
} // namespace Zendrik::Tunefurs
