// A strip of three stars, of which the first few are lit.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Place.h"
#include "framework/Namespace.h"

#include <array>

namespace Zendrik::Tunefurs::UI
{
class UIStarDisplay final : public Component
{
public:
    SpriteRef spriteStar;
    SpriteRef spriteStarGray;
    std::array<Handle<Image>, 3> imgStar;

    void DisplayStar(int numStar);
    void DisplaySongStar(int songID);
};

UIStarDisplay& AddStarDisplay(GameObject& parent, float starSize, const Place& place = {});
} // namespace Zendrik::Tunefurs::UI
