/*
 * Loads the song's theme set and applies the current theme to the road, sky, floor, camera,
 * scenery, surroundings and cushions. Awake loads the set, Start applies the first theme, and each
 * OnChangeTheme event applies whichever is current by then. Surroundings are borrowed from a pool,
 * one at a time, and also answer special notes. OnDestroy unloads the set.
 */
#include "game/MainGame/Themes/ThemeCatControl.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cushions/NoteCushion.h"
#include "game/MainGame/Notes/NoteColorful.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Stage/Landscape.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

namespace Zendrik::Tunefurs::MainGame
{
namespace
{
constexpr double RESKIN_MILLISECONDS = 500;

void LoadThemeSetOfSong()
{
    auto& themes = ThemesInGameDatabase::Instance();
    const std::string& forced = ZKGameConfig::Instance().DebugConfig.themeName;
    const SongRef song = GameManager::Instance().CurrentSong;
    // A name in the debug config wins over the song, unless it is only blanks. After it come the
    // song's special theme and then its theme number, with 0 when there is no song.
    if (forced.find_first_not_of(" \t\r\n") != std::string::npos)
        themes.LoadThemeByName(forced);
    else if (song && song->ThemeSpecial != ThemeSpecialName::None)
        themes.LoadThemeForSpecialSong(song->ThemeSpecial);
    else
        themes.LoadThemeDetailConfig(song ? song->ThemesID : 0);
}
} // namespace

const ThemesInGameConfig& ThemeCatControl::GetNextTheme()
{
    auto& themes = ThemesInGameDatabase::Instance();
    // Wraps round: with three themes, 2 is followed by 0. The set must hold at least one theme, or
    // the remainder would divide by zero.
    return themes.GetTheme((CurrentTheme + 1) % themes.SumOptions());
}

void ThemeCatControl::Awake()
{
    LoadThemeSetOfSong();
    // Both counters are static and outlive this component, so a new run has to reset them.
    CurrentTheme = 0;
    NoteColorful::IndexColorFul = 0;
    _poolEnviromentTheme.SetTransform(Object());
}

void ThemeCatControl::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnChangeTheme, &ThemeCatControl::ApplyCurrentTheme);
    RegisterListener(*this, TunefursEventID::OnTakedNoteSpecial, &ThemeCatControl::OnTakeNoteSpecial);
}

void ThemeCatControl::Start()
{
    for (const ThemesInGameConfig& theme : ThemesInGameDatabase::Instance().ThemeDetailConfigCur().ListThemes)
        if (theme.Enviroment)
            _poolEnviromentTheme.PrepparePool(*theme.Enviroment, 1);
    ApplyCurrentTheme();
}

void ThemeCatControl::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnChangeTheme, &ThemeCatControl::ApplyCurrentTheme);
    RemoveListener(*this, TunefursEventID::OnTakedNoteSpecial, &ThemeCatControl::OnTakeNoteSpecial);
}

void ThemeCatControl::OnDestroy()
{
    ThemesInGameDatabase::Instance().UnloadThemeDetailConfig();
}

void ThemeCatControl::ApplyCurrentTheme()
{
    const ThemesInGameConfig& theme = ThemesInGameDatabase::Instance().GetCurrentTheme();
    if (imgFlower)
        imgFlower->SetActive(false);
    _roadspr->Picture = theme.Road;
    _bgr->Picture = theme.BGTexture;
    ApplyBackgroundAnimation(theme);
    poolContainer->OnChangeColorRoad();
    SwapEnviroment(theme);
    sprCaro->Picture = theme.CaroSprite;
    // Background and distance share one colour, so the far end of the road melts into the
    // backdrop.
    if (Camera* camera = Use<Renderer>().MainCamera())
        camera->Background = camera->Distance.Tint = theme.HazeColor;
    StartTask(ChangeThemeNote());
    if (_currentEnviromentTheme)
        _currentEnviromentTheme->StartPlay();
    // Cleared last, because ApplyBackgroundAnimation reads it to tell the opening theme from a
    // later change.
    m_firstTimeInitTheme = false;
}

void ThemeCatControl::ApplyBackgroundAnimation(const ThemesInGameConfig& theme)
{
    m_bgAnimation->Object().SetActive(theme.m_animBGAsset != nullptr);
    if (!theme.m_animBGAsset)
        return;

    m_bgAnimation->Initialize(theme.m_animBGAsset);
    m_bgAnimation->SetSkin(theme.SkinName);
    if (std::exchange(m_firstTimeInitAnimation, false))
        m_bgAnimation->Tint = theme.AnimBgMaterial;
    if (!theme.HasChangeAnim)
        return;
    // The opening theme goes straight to its idle loop. On a later change the intro plays once,
    // and the idle queued below follows it.
    if (!m_firstTimeInitTheme)
        m_bgAnimation->SetAnimation(0, theme.AnimationNameIntro, Playback::Once);
    m_bgAnimation->AddAnimation(0, theme.AnimationNameIdle, Playback::Loop);
}

void ThemeCatControl::SwapEnviroment(const ThemesInGameConfig& theme)
{
    // The old surroundings go back before new ones are taken, so the single prepared copy can be
    // used again if the theme's template is the same.
    if (EnviromentTheme* shown = _currentEnviromentTheme.Get())
    {
        shown->StopPlay();
        _poolEnviromentTheme.ReturnToPool(*shown);
    }
    _currentEnviromentTheme = theme.Enviroment ? &_poolEnviromentTheme.Get(*theme.Enviroment) : nullptr;
}

void ThemeCatControl::OnTakeNoteSpecial()
{
    if (_currentEnviromentTheme)
        _currentEnviromentTheme->ShowFxSpecial();
}

// The new look runs up the road from cushion to cushion.
Task ThemeCatControl::ChangeThemeNote()
{
    // The task sleeps between cushions, and one may be gone before its turn. Handles can be tested
    // for that, where raw pointers would dangle.
    const std::vector<NoteCushion*> active = poolContainer->GetNextNoteCushionsActive();
    const std::vector<Handle<NoteCushion>> cushions(active.begin(), active.end());
    for (const Handle<NoteCushion>& cushion : cushions)
    {
        // Asked for afresh each time, so if the theme changes midway, the remaining cushions get
        // the newer one.
        if (cushion)
            cushion->OnChangeTheme(ThemesInGameDatabase::Instance().GetCurrentTheme());
        // Shares half a second among the cushions, rounded up to whole milliseconds: 4 wait 125
        // each, 7 wait 72. With none, the loop is skipped and nothing is divided by zero.
        co_await Seconds(std::ceil(RESKIN_MILLISECONDS / static_cast<double>(cushions.size())) / 1000);
    }
}
} // namespace Zendrik::Tunefurs::MainGame
