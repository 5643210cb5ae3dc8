/*
 * Turns JSON records into a complete theme set. LoadThemeSet reads the list of choices, and
 * LoadTheme finds each look within its place, loads the pictures and passes the particle layers to
 * MakeTemplates. That stores build functions holding their own copies of the layers, so the
 * records can be dropped afterwards. An unreadable set or place, an unknown look or an empty list
 * ends the load with a message and no set.
 */
#include "game/MainGame/Themes/ThemeSetLoader.h"

#include "engine/Animation/SkeletonData.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Storage/Resources.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Themes/EnviromentTheme.h"
#include "game/MainGame/Themes/RoadWave.h"
#include "game/MainGame/Themes/ThemeRecords.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr int PROP_COLUMNS = 3;
constexpr int PROP_ROWS = 2;

SpriteRef Preloaded(const std::string& path)
{
    SpriteRef sprite = LoadSprite(path);
    if (sprite)
        sprite->Preload();
    return sprite;
}

std::vector<SpriteRef> CutProps(const SpriteRef& sheet)
{
    std::vector<SpriteRef> props;
    // Without a sheet the loop does not start and the list stays empty.
    for (int i = 0; sheet && i < PROP_COLUMNS * PROP_ROWS; ++i)
    {
        // Cells are numbered row by row. On a 300 by 200 sheet each is 100 by 100, and number 4
        // lies in column 1, row 1, at (100, 100).
        const Vec2 cell = sheet->Size / Vec2(PROP_COLUMNS, PROP_ROWS);
        props.push_back(CutSprite(sheet, {cell * Vec2(i % PROP_COLUMNS, i / PROP_COLUMNS), cell}));
    }
    return props;
}

void LoadPictures(ThemesInGameConfig& theme, const std::string& folder)
{
    theme.NormalShortNote = Preloaded(folder + "Cushion");
    theme.CircleShortNote = Preloaded(folder + "CushionCircle");
    theme.ButtonShortNote = Preloaded(folder + "CushionButton");
    theme.NormalLongNote = Preloaded(folder + "Slide");
    theme.NormalShortNoteDone = Preloaded(folder + "CushionDone");
    theme.NormalLongNoteDone = Preloaded(folder + "SlideDone");
    theme.Button = Preloaded(folder + "Button");
    theme.Glow = Preloaded(folder + "Glow");
    theme.Road = Preloaded(folder + "Road");
    theme.CaroSprite = Preloaded(folder + "Floor");
    theme.BGTexture = Preloaded(folder + "Sky");
    theme.AnimBgSheet = Preloaded(folder + "Scenery");
    theme.obstacleSprites = CutProps(Preloaded(folder + "Props"));
}

void BuildHitFx(GameObject& root, const EffectsRecord& effects)
{
    auto& hit = root.Add<ObjectHitFx>();
    hit._fx = AddParticles(root, "Hit", effects.Hit);
    ParticleSystem& grand = AddParticles(hit._fx->Object(), "GrandHit", effects.GrandHit);
    // Has to match the state 1 in which ObjectHitFx starts. ActiveState(1) on a new splash counts
    // as no change and would not hide these layers.
    grand.Object().SetActive(false);
    hit._fxState2.push_back(grand);
}

void BuildEnviroment(GameObject& root, const EffectLayers& air, std::shared_ptr<const Template> special)
{
    auto& enviroment = root.Add<EnviromentTheme>();
    enviroment._fxSpecial = std::move(special);
    // A place without air particles leaves the handle empty, which StartPlay and StopPlay allow
    // for.
    if (!air.empty())
        enviroment._particleSystem = AddParticles(root, "Air", air);

    auto& wave = root.Add<RoadWave>();
    wave.Picture = Preloaded("Themes/Wave");
    wave.Tint.a = 0.6f;
    // Stays off until ShowFxSpecial switches it on for the length of one wave.
    wave.SetEnabled(false);
    enviroment._waveMaterial = wave;
}

void MakeTemplates(ThemesInGameConfig& theme, const std::string& folder, PlaceRecord place, const LookRecord& look)
{
    // Read anew for every theme, and `place` is taken by value, because the loop below writes this
    // look's picture and colours into the layers.
    auto effects = RequireRecord<EffectsRecord>("Themes/Effects");
    for (EffectLayers* layers : {&effects.Hit, &effects.GrandHit, &effects.Special, &place.Air, &place.RoadSide})
        for (ParticleEffect& layer : *layers)
        {
            if (layer.Picture == "Motif")
                layer.Picture = place.Motif;
            if (layer.Colors.empty())
                layer.Colors = look.Accents;
            // Overrides whatever the record says: layers with a steady rate start already filled,
            // while pure bursts start from nothing.
            layer.Prewarm = layer.Rate > 0;
        }

    const auto make = [&folder](const char* name, std::function<void(GameObject&)> build) {
        // Capturing `folder` by reference is enough, since `make` is used only within this call.
        // The build functions outlive it and therefore capture copies.
        return std::make_shared<const Template>(folder + name, std::move(build));
    };
    const auto special = make("SpecialFx", [layers = effects.Special](GameObject& root) {
        root.Add<ObjectFx>()._fx = AddParticles(root, "Fountains", layers);
    });
    theme._hitFx = make("HitFx", [effects](GameObject& root) { BuildHitFx(root, effects); });
    // The captured pointer keeps the special effect's template alive for as long as the
    // surroundings may be built.
    theme.Enviroment =
        make("Enviroment", [air = place.Air, special](GameObject& root) { BuildEnviroment(root, air, special); });
    theme.HasPrivateFxRoad = !place.RoadSide.empty();
    // The check must come first: front() on an empty list is undefined.
    if (theme.HasPrivateFxRoad)
        theme.PrivateRoad =
            make("Segment", [sideFx = place.RoadSide.front()](GameObject& root) { BuildSimpleRoad(root, sideFx); });
}

std::string FolderOf(const ThemeChoice& choice)
{
    return "Themes/" + choice.Place + "/" + choice.Look + "/";
}

Result<ThemesInGameConfig> LoadTheme(const ThemeChoice& choice, const ThemeChoice& next)
{
    const Result<PlaceRecord> place = LoadRecord<PlaceRecord>("Themes/" + choice.Place + "/Place");
    if (!place)
        return Failure{place.Error()};
    const auto look = std::ranges::find(place->Looks, choice.Look, &LookRecord::Name);
    // Looks are matched by exact name, so a misspelt one is reported here, before any picture is
    // loaded.
    if (look == place->Looks.end())
        return Failure{choice.Place + " has no look " + choice.Look};

    ThemesInGameConfig theme;
    LoadPictures(theme, FolderOf(choice));
    MakeTemplates(theme, FolderOf(choice), *place, *look);
    // The badge comes from the next theme's folder, so a colourful note shows the look that
    // follows this one.
    theme.NoteColorful = Preloaded(FolderOf(next) + "Badge");
    theme.colorMaskNote = look->Mask;
    theme.HazeColor = look->Haze;
    theme.m_animBGAsset = LoadSkeletonData("Themes/" + choice.Place + "/Scenery");
    theme.SkinName = choice.Look;
    theme.HasChangeAnim = true;
    theme.AnimationNameIntro = "intro";
    theme.AnimationNameIdle = "idle";
    return theme;
}
} // namespace

Result<ThemeDetailConfig> LoadThemeSet(const std::string& path)
{
    const Result<ThemeSetRecord> record = LoadRecord<ThemeSetRecord>(path);
    if (!record)
        return Failure{record.Error()};
    const std::vector<ThemeChoice>& choices = record->ListThemes;
    // Besides being useless, an empty set would break the remainder by the number of themes in
    // GetNextTheme.
    if (choices.empty())
        return Failure{path + " lists no theme"};

    ThemeDetailConfig set{.Path = path,
                          .ListThemes = {},
                          .starOfff = Preloaded("Themes/Hud/StarOff"),
                          .starOn = Preloaded("Themes/Hud/StarOn"),
                          .SlideOff = Preloaded("Themes/Hud/SlideOff"),
                          .SlideOn = Preloaded("Themes/Hud/SlideOn"),
                          .enableHitFx = record->enableHitFx};
    for (std::size_t i = 0; i < choices.size(); ++i)
    {
        // The last theme is followed by the first: of three, number 2 is paired with (2 + 1) % 3 =
        // 0. A lone theme is its own successor.
        Result<ThemesInGameConfig> theme = LoadTheme(choices[i], choices[(i + 1) % choices.size()]);
        // One theme that fails rejects the whole set, and the path in front of the message tells
        // which set it was.
        if (!theme)
            return Failure{path + ": " + theme.Error()};
        set.ListThemes.push_back(std::move(*theme));
    }
    return set;
}
} // namespace Zendrik::Tunefurs
