// An advertisement for one of the game's own songs or cats, and the pieces with which every format draws it.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Shape.h"
#include "engine/UI/Text.h"

#include <boost/describe/class.hpp>

namespace Services
{
struct HouseAd
{
    std::string Cover;        // of a song
    std::optional<int> CatID; // or else a cat, whose portrait the game supplies
    std::string Kicker;
    std::string Title;
    std::string Line;
    Engine::Color Top, Bottom;
};
BOOST_DESCRIBE_STRUCT(HouseAd, (), (Cover, CatID, Kicker, Title, Line, Top, Bottom))

namespace HouseStyle
{
using namespace Engine;

inline constexpr float UNITS_PER_POINT = 3;

inline constexpr Color INK = Color::Hex(0x3B2748);
inline constexpr Color MAUVE = Color::Hex(0x8A6A92);
inline constexpr Color CREAM = Color::Hex(0xFFF6E6);
inline constexpr Color MINT = Color::Hex(0x4FD46B);
inline constexpr Color SUN = Color::Hex(0xFFC531);
inline constexpr Color CORAL = Color::Hex(0xFF5F6D);

inline constexpr TextStyle OUTLINED{.Outline = 0.12f, .OutlineColor = INK};
inline constexpr TextStyle PLAIN{.Fill = INK};

Shape& Box(GameObject& parent, Color color, const ShapeStyle& style, const Place& place);
Shape& Raised(GameObject& parent, Color color, float radius, const Place& place);
Text& Words(GameObject& parent, std::string text, const TextStyle& style, const Place& place = At::Fill());
Image& Icon(GameObject& parent, std::string_view name, const Place& place);

// The ad's colours across its parent.
Shape& Wash(GameObject& parent, const HouseAd& ad, const ShapeStyle& style = {});

// The ad's picture in a round frame.
GameObject& Medallion(GameObject& parent, const HouseAd& ad, float diameter, const Place& place);

// The word "Ad" on a tag of that height.
void AdTag(GameObject& parent, float height, const Place& place);

// Calls `pose` in every step with the real seconds since it began: an ad moves while the game stands still.
void Animate(GameObject& object, std::function<void(Transform&, float seconds)> pose);

// Takes the touches on its object, and reports each that is let go there.
void OnTap(GameObject& object, Action tapped);
} // namespace HouseStyle
} // namespace Services
