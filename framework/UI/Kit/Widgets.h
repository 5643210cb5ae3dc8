// The pieces that screens are made of. Each makes a child of `parent` and takes its Place last; without one it has its
// natural size and follows its siblings in a Card, Row or Column.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Shape.h"
#include "framework/UI/Kit/Theme.h"

namespace Zendrik
{
// As large as its text, in each direction for which the place gives no size.
Text& Label(GameObject& parent, std::string text, const TextStyle& style = Typo::BODY, const Place& place = {});

// Wrapped text across a card.
Text& Paragraph(GameObject& parent, std::string text, const TextStyle& style = Typo::BODY);

// One of assets/UI/Icons, by name; 96 square.
Image& Icon(GameObject& parent, std::string_view name, const Place& place = {});
SpriteRef IconSprite(std::string_view name);

// Any sprite, by its path; an empty one is filled in later. At its own size.
Image& Picture(GameObject& parent, std::string_view path, const Place& place = {});

// These hug their children, in each direction for which the place gives no size.
GameObject& Row(GameObject& parent, float spacing = 24, const Place& place = {});
GameObject& Column(GameObject& parent, float spacing = 24, const Place& place = {});
GameObject& WrappingRow(GameObject& parent, float spacing = 24, const Place& place = At::Wide());
void Gap(GameObject& parent, float size);

// A flat rounded box.
Shape& Box(GameObject& parent, Color color, float radius, const Place& place);

// A raised box with an outline and a lip, such as a list's row.
Shape& Panel(GameObject& parent, Color color, const Place& place);

// A hollow in a card.
Shape& Well(GameObject& parent, const Place& place);

// A small coloured tag as wide as its text, whose label is returned. The tag is that label's parent.
Text& Pill(GameObject& parent, std::string text, Color color, const Place& place = {});

// An icon on a dark pill with a number, whose label is returned; 260 by 84. The pill is that label's parent.
Text& Counter(GameObject& parent, std::string_view icon, std::string text, const Place& place = {});

// The mark of whatever costs an ad; 84 square.
Image& AdMark(GameObject& parent, const Place& place = {});

// A red dot that calls for attention, on the parent's top right corner.
GameObject& AlertDot(GameObject& parent);
} // namespace Zendrik
