// UTF-8 read by the table of well-formed byte sequences. A byte that starts none of them is a character of its own,
// read as U+FFFD, so that whoever counts, cuts or draws a text agrees on where each of its characters begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Utf8
{
inline constexpr std::uint32_t REPLACEMENT = 0xFFFD;

struct Character
{
    std::uint32_t CodePoint = REPLACEMENT;
    std::size_t Size = 1; // bytes
};

// The character that begins at byte `at`, which is within the text.
Character ReadAt(std::string_view text, std::size_t at);

std::vector<std::uint32_t> Decode(std::string_view text);
} // namespace Engine::Utf8
