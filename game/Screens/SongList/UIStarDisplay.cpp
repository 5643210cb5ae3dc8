/*
 * Lights the first stars of a strip by a count, given directly or looked up in the profile by song
 * ID.
 */
#include "game/Screens/SongList/UIStarDisplay.h"

#include "framework/Manager/ProfileManager.h"
#include "framework/UI/Kit/Widgets.h"

namespace Zendrik::Tunefurs::UI
{
void UIStarDisplay::DisplayStar(int numStar)
{
    // A count of 2 lights stars 0 and 1. Zero or less lights none, and more than three lights them
    // all, so no range check is needed.
    for (int star = 0; star < std::ssize(imgStar); ++star)
        imgStar[star]->Picture = star < numStar ? spriteStar : spriteStarGray;
}

void UIStarDisplay::DisplaySongStar(int songID)
{
    DisplayStar(ProfileManager::Instance().Music_GetStarTaked(songID));
}

UIStarDisplay& AddStarDisplay(GameObject& parent, float starSize, const Place& place)
{
    GameObject& strip = Row(parent, 0, place);
    auto& display = strip.Add<UIStarDisplay>();
    display.spriteStar = IconSprite("Star");
    display.spriteStarGray = IconSprite("StarEmpty");
    for (Handle<Image>& star : display.imgStar)
        star = Icon(strip, "StarEmpty", At::Size(starSize));
    return display;
}
} // namespace Zendrik::Tunefurs::UI
