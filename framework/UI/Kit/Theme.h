// The colours and text styles that every screen shares. The colours are those of assets/Palette.json.
#pragma once

#include "engine/UI/Text.h"
#include "framework/Namespace.h"

namespace Zendrik
{
namespace Palette
{
inline constexpr Color INK = Color::Hex(0x3B2748);     // outlines, and text on cream
inline constexpr Color MAUVE = Color::Hex(0x8A6A92);   // lesser text
inline constexpr Color CREAM = Color::Hex(0xFFF6E6);   // cards
inline constexpr Color BISCUIT = Color::Hex(0xF5E0C8); // hollows in a card
inline constexpr Color MINT = Color::Hex(0x4FD46B);    // the main action
inline constexpr Color SUN = Color::Hex(0xFFC531);     // coins, stars, and whatever costs an ad
inline constexpr Color TANGERINE = Color::Hex(0xFF9440);
inline constexpr Color CORAL = Color::Hex(0xFF5F6D);
inline constexpr Color PINK = Color::Hex(0xFF7EB3);
inline constexpr Color GRAPE = Color::Hex(0x9B72F2);
inline constexpr Color SKY = Color::Hex(0x4DBBFA);
inline constexpr Color LILAC = Color::Hex(0xCBBDE0); // off, locked
inline constexpr Color NIGHT = Color::Hex(0x24163A); // shades
} // namespace Palette

namespace Typo
{
// White with an outline: these read on anything.
inline constexpr TextStyle HUGE_TITLE{.Size = 140, .Outline = 0.1f, .OutlineColor = Palette::INK};
inline constexpr TextStyle TITLE{.Size = 80, .Outline = 0.11f, .OutlineColor = Palette::INK};
inline constexpr TextStyle BOLD{.Size = 56, .Outline = 0.12f, .OutlineColor = Palette::INK};

// Dark: for cards.
inline constexpr TextStyle HEADING{.Size = 56, .Fill = Palette::INK};
inline constexpr TextStyle BODY{.Size = 46, .Fill = Palette::INK};
inline constexpr TextStyle CAPTION{.Size = 36, .Fill = Palette::MAUVE};
} // namespace Typo
} // namespace Zendrik
