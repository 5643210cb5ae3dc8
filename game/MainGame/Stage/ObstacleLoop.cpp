/*
 * Keeps a window of the roadside filled with pooled items while the road runs. Update takes down
 * items that have fallen behind, puts up new ones as far as the window reaches, and then moves the
 * loop's object to where the PoolContainer stands. Items keep their local positions, so the window
 * is shifted into local space before it is compared with them. The active list is in order of z,
 * which is why looking at its front is enough. A theme change swaps the pictures of standing items
 * in place.
 */
#include "game/MainGame/Stage/ObstacleLoop.h"

#include "engine/Core/Random.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tween.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Stage/StageLayout.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

namespace Zendrik::Tunefur
{
using namespace Tunefurs;

namespace
{
constexpr float FADE_IN_SECONDS = 0.5f;
// Zero draws are counted across other draws, which do not reset the count.
constexpr int ZERO_DRAWS_TO_A_SIDE = 3;
} // namespace

void ObstacleObject::Init(Vec3 pos, SpriteRef spr, int spriteId)
{
    Object().Local.Position = pos;
    id = spriteId;
    ChangeTheme(std::move(spr));
    // A pooled item may come back with its last fade still running, which would fight over the
    // alpha with the new one.
    KillTweens(*sprObstacle);
    sprObstacle->Tint.a = 0;
    TweenTo(*sprObstacle, sprObstacle->Tint.a, 1, FADE_IN_SECONDS);
}

void ObstacleObject::ChangeTheme(SpriteRef spr)
{
    sprObstacle->Picture = std::move(spr);
}

void ObstacleLoop::Start()
{
    poolObstacle.SetTransform(Object());
    spritesObstacle = ThemesInGameDatabase::Instance().GetCurrentTheme().obstacleSprites;
    RegisterListener(*this, TunefursEventID::OnChangeTheme, &ObstacleLoop::OnChangeTheme);
}

void ObstacleLoop::OnDestroy()
{
    RemoveListener(*this, TunefursEventID::OnChangeTheme, &ObstacleLoop::OnChangeTheme);
}

void ObstacleLoop::Update()
{
    if (spritesObstacle.empty())
        return;

    // For a range of -10 to 120 and an object at z -50 this gives 40 to 170 in local z. When the
    // road runs back, posNextSpawn stays where it is, so no item is put up twice.
    const Vec2 range = rangeVisible - Object().WorldPosition().z;
    while (!listObstacleActive.empty() && listObstacleActive.front()->Object().Local.Position.z < range.x)
    {
        poolObstacle.ReturnToPool(*listObstacleActive.front());
        listObstacleActive.pop_front();
    }
    // CreateObstacle moves posNextSpawn on by a random gap, so gaps have to be above zero for this
    // loop to end.
    while (posNextSpawn < range.y)
        CreateObstacle(posNextSpawn);

    if (PoolContainer::Instance)
        Object().SetWorldPosition(PoolContainer::Instance->Trans().WorldPosition());
}

void ObstacleLoop::CreateObstacle(float posZ)
{
    Random& random = Use<Random>();
    // The side is fixed before the count changes, so this draw decides the side of the next item.
    // From a count of 0 the item stands at -posBorderX; an id of 3 sends the next one across, and
    // an id of 2 after that keeps the side. An id of 0 keeps it too, except for the third such
    // draw, which adds one.
    const float x = _count % 2 != 0 ? posBorderX : -posBorderX;
    const int id = random.Range(0, static_cast<int>(spritesObstacle.size()));
    if (spritesObstacle.empty())
        ++_count;
    else if (id != 0)
        _count += id;
    else if (++_countSide == ZERO_DRAWS_TO_A_SIDE)
    {
        ++_count;
        _countSide = 0;
    }

    ObstacleObject& item = poolObstacle.Get(*ItemTemplate);
    item.Init({x, FLOOR_Y, posZ}, spritesObstacle.empty() ? nullptr : spritesObstacle[static_cast<std::size_t>(id)],
              id);
    listObstacleActive.push_back(item);
    posNextSpawn = posZ + random.Range(ranceDistanceGenObstacle.x, ranceDistanceGenObstacle.y);
}

void ObstacleLoop::OnChangeTheme()
{
    spritesObstacle = ThemesInGameDatabase::Instance().GetCurrentTheme().obstacleSprites;
    // An item whose id lies past the end of the new list keeps its old picture: with three
    // sprites, id 4 is left alone.
    for (const Handle<ObstacleObject>& item : listObstacleActive)
        if (const auto index = static_cast<std::size_t>(item->id); index < spritesObstacle.size())
            item->ChangeTheme(spritesObstacle[index]);
}
} // namespace Zendrik::Tunefur
