// What a scene's screen and a popup stand on.
#pragma once

#include "engine/UI/Canvas.h"
#include "framework/UI/Kit/Buttons.h"

namespace Zendrik
{
// A canvas that is 1080 wide on a phone and 1920 high on a tablet.
GameObject& ScreenCanvas(GameObject& parent, std::string name, int order);

// The scene's canvas, and over it the scene's UIPopUpManager with its dimmer and notification.
GameObject& SceneCanvas(GameObject& scene);

// All of a full-screen parent but the notch.
GameObject& SafeArea(GameObject& parent);

// All of a full-screen parent but the notch and the banner. Its UIBannerAutoResize is on the object returned.
GameObject& BannerBoard(GameObject& parent);

// Darkens the whole screen and takes its touches.
Shape& Shade(GameObject& parent, float opacity = 0.6f);

// An opaque full-screen gradient with drifting paws and notes, which takes touches.
Shape& Backdrop(GameObject& parent, Color top = Palette::GRAPE, Color bottom = Palette::PINK);

// A shade, and on it a card that pops in under a title ribbon. What is added to the card forms a column, to which
// its height fits; it is 880 wide unless the place says otherwise.
GameObject& Card(GameObject& root, std::string title, Color ribbon = Palette::PINK, const Place& place = {});
Text& TitleOf(GameObject& card);

// The cross on a card's corner. Leave the handler out when the button becomes a popup's m_btnClosePopUp.
Button& CloseButton(GameObject& card, ButtonHandler onClick = {});
} // namespace Zendrik
