// The things that stand beside the road: put up in the distance, and taken down once they have passed.
#pragma once

#include "engine/Render/Sprite.h"
#include "framework/Singleton/SimplePool.h"

#include <deque>

namespace Engine
{
class SpriteRenderer;
}

namespace Zendrik::Tunefur
{
class ObstacleObject final : public Component
{
public:
    Handle<SpriteRenderer> sprObstacle;
    int id = 0; // of its sprite in the theme's list

    void Init(Vec3 pos, SpriteRef spr, int spriteId);
    void ChangeTheme(SpriteRef spr);
};

class ObstacleLoop final : public Component
{
public:
    const Template* ItemTemplate = nullptr;
    Vec2 rangeVisible{0};             // the world z behind and ahead between which items live
    Vec2 ranceDistanceGenObstacle{1}; // the least and the greatest gap
    float posBorderX = 2.43f;
    float posNextSpawn = 10;

    void CreateObstacle(float posZ);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // After the road has moved.
    int ExecutionOrder() const override { return 100; }

private:
    void OnChangeTheme();

    SimplePool<ObstacleObject> poolObstacle;
    std::deque<Handle<ObstacleObject>> listObstacleActive; // oldest first
    std::vector<SpriteRef> spritesObstacle;
    int _count = 0; // its parity is the side of the next item
    int _countSide = 0;
};
} // namespace Zendrik::Tunefur
