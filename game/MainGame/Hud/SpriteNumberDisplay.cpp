/*
 * Shows a number as a sign followed by one picture per digit, taking the image objects from a
 * cache so that a changing streak doesn't create new ones each time.
 */
#include "game/MainGame/Hud/SpriteNumberDisplay.h"

#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Zendrik::Tunefurs
{
void SpriteNumberDisplay::DisplayNumber(int number)
{
    Clear();
    if (number <= 0)
        return;
    // For 12 this adds the sign, then digitSprites[1] and digitSprites[2].
    AddImage(numberSprites.spriteX);
    for (const char digit : std::to_string(number))
        AddImage(numberSprites.digitSprites[digit - '0']);
}

void SpriteNumberDisplay::Clear()
{
    for (const Handle<GameObject>& image : activeImages)
    {
        image->SetActive(false);
        activeImageCaches.push_back(image);
    }
    activeImages.clear();
}

void SpriteNumberDisplay::AddImage(const std::string& sprite)
{
    if (sprite.empty() || !container)
        return;
    if (activeImageCaches.empty())
        activeImageCaches.emplace_back(AddRect(*container, "Digit", Place{}).Add<Image>().Object());

    GameObject& digit = *activeImages.emplace_back(activeImageCaches.back());
    activeImageCaches.pop_back();
    digit.SetActive(true);
    // Cached images come back in another order than they were added, so each is moved to the end
    // to keep the digits in sequence.
    digit.SetAsLastSibling();
    digit.Local = {};
    auto& image = digit.Get<Image>();
    image.Picture = LoadSprite(sprite);
    image.SetNativeSize();
}
} // namespace Zendrik::Tunefurs
