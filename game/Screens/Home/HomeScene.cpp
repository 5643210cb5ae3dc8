// The home scene: the cat in its room, seen between the header and the song list.
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scenes.h"
#include "framework/Manager/SceneID.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Home/HomeUIManager.h"
#include "game/Screens/Home/UIUserInformation.h"
#include "game/Screens/SongList/SongListScreen.h"

#include <numbers>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 255;

// Keeps the world's origin on a spot of the canvas and at the canvas's scale, wherever notch and banner push that spot.
class CanvasFraming final : public Component
{
public:
    Handle<GameObject> Spot;

protected:
    void LateUpdate() override
    {
        const UIFrame spot = UIFrame::Of(*Spot);
        const float pixelsPerUnit = spot.PixelsPerUnit() * CANVAS_UNITS_PER_WORLD_UNIT;
        const Vec2 middle = Use<Screen>().Size() / 2.0f;
        Object().Get<Camera>().OrthographicSize = middle.y / pixelsPerUnit;
        Object().Local.Position = {(middle - spot.Origin) / pixelsPerUnit, -10};
    }
};

// Hops from side to side while a song plays.
class Dancer final : public Component
{
protected:
    void Update() override
    {
        constexpr double STEPS_PER_SECOND = 1.9;
        const float wish = SoundManager::Instance().IsSongPlaying() ? 1 : 0;
        m_zest += (wish - m_zest) * Clamp01(4 * Time::Delta());

        const float sway = m_zest * static_cast<float>(std::sin(Time::Now() * STEPS_PER_SECOND * std::numbers::pi));
        Transform& local = Object().Local;
        local.Position.y = 0.07f * std::abs(sway);
        local.Rotation = Euler(0, 0, 5 * sway);
    }

private:
    float m_zest = 0;
};

void AddRoom(GameObject& scene, GameObject& rug)
{
    GameObject& eye = scene.AddChild("Camera");
    eye.Add<Camera>().Background = Color::Hex(0xB584F2);
    eye.Add<CanvasFraming>().Spot = rug;

    const SpriteRef picture = LoadSprite("UI/Home/Room");
    auto& room =
        scene.AddChild("Room", {0, 0, 5}).Add<SpriteRenderer>(picture, picture->Size / CANVAS_UNITS_PER_WORLD_UNIT);
    room.Pivot = {0.5f, 1 / 6.0f}; // the middle of the rug
}

GameObject& AddCatStand(GameObject& scene)
{
    GameObject& dancer = scene.AddChild("Dancer");
    dancer.Add<Dancer>();

    // It faces the player, a little from above and from the side.
    GameObject& stand = dancer.AddChild("PosCat");
    stand.Local.Rotation = Euler(-8, 0, 0) * Euler(0, 172, 0);
    stand.Local.Scale = Vec3(0.92f);
    return stand;
}

void BuildHomeScene(GameObject& scene)
{
    GameObject& board = BannerBoard(SceneCanvas(scene));
    Purrkeys::AddUserHeader(board);
    AddRoom(scene, AddRect(board, "Rug", At::Top(-66, 66 - UI::SONG_SHEET_TOP).Size(0)));

    auto& home = scene.AddChild("HomeUIManager").Add<HomeUIManager>();
    home._posCat = AddCatStand(scene);
    home.database = &CatShopDatabase::Instance();
}

const SceneDefinition HOME_SCENE(SceneID::MenuHome, "MenuHome", BuildHomeScene);
} // namespace
} // namespace Zendrik::Tunefurs
