// A number as a row of pictures, after a sign: the length of the Perfect streak.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

namespace Zendrik::Tunefurs
{
// Sprites by path.
struct NumberSprites
{
    std::vector<std::string> digitSprites = std::vector<std::string>(10);
    std::string spriteX;
    float spacing = 10;
    float scale = 1;
};
BOOST_DESCRIBE_STRUCT(NumberSprites, (), (digitSprites, spriteX, spacing, scale))

class SpriteNumberDisplay final : public Component
{
public:
    NumberSprites numberSprites;
    Handle<GameObject> container;

    // Shows nothing for a number below 1.
    void DisplayNumber(int number);

private:
    void OnDestroy() override { Clear(); }

    void Clear();
    void AddImage(const std::string& sprite);

    std::vector<Handle<GameObject>> activeImages;
    std::vector<Handle<GameObject>> activeImageCaches;
};
} // namespace Zendrik::Tunefurs
