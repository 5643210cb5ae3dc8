/*
 * Decodes a table of byte strings and compares the resulting code points. Well-formed sequences
 * are tried at the edges of each length, and malformed ones must give one replacement for each
 * byte that cannot start a sequence, after which decoding goes on with the next byte. So E2 C3 A9
 * gives one replacement and then 0xE9, because C3 A9 is still whole.
 */
#include "engine/Core/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
constexpr std::uint32_t R = Utf8::REPLACEMENT;

TEST(Utf8, EachByteThatStartsNoWellFormedSequenceIsACharacterOfItsOwn)
{
    // A hex escape swallows every hex digit that follows it, so a new case may not put a digit or
    // a letter from a to f right after one.
    const struct
    {
        std::string_view Text;
        std::vector<std::uint32_t> Characters;
    } cases[] = {
        {"", {}},
        {"Cat\x7F", {'C', 'a', 't', 0x7F}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", {0x800, 0xD7FF, 0xE000, 0xFFFF}},
        {"\xF0\x90\x80\x80\xF0\x9F\x90\x88\xF4\x8F\xBF\xBF", {0x10000, 0x1F408, 0x10FFFF}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        // Overlong forms.
        {"\xC0\xAF", {R, R}},
        {"\xC1\xBF", {R, R}},
        {"\xE0\x80\xAF", {R, R, R}},
        {"\xE0\x9F\xBF", {R, R, R}},
        {"\xF0\x8F\xBF\xBF", {R, R, R, R}},
        // Surrogates.
        {"\xED\xA0\x80", {R, R, R}},
        {"\xED\xBF\xBF", {R, R, R}},
        // Beyond U+10FFFF, and bytes that never start anything.
        {"\xF4\x90\x80\x80", {R, R, R, R}},
        {"\xF5\x80\x80\x80", {R, R, R, R}},
        {"\xF8\xFE\xFF", {R, R, R}},
        // Sequences cut short, at the end or by another character.
        {"\xC3", {R}},
        {"\xE2\x82", {R, R}},
        {"\xF0\x9F\x90", {R, R, R}},
        {"\xE2\x82z", {R, R, 'z'}},
        {"\xF0\x9F(\x88", {R, R, '(', R}},
        {"\xE2\xC3\xA9", {R, 0xE9}},
        // Stray continuation bytes.
        {"\x80", {R}},
        {"a\xBF\x80z", {'a', R, R, 'z'}},
        {"\xC3\xA9\xA9", {0xE9, R}},
    };
    for (const auto& test : cases)
    {
        // Printed in escaped form, because the raw bytes may not be valid text.
        SCOPED_TRACE(testing::PrintToString(std::string(test.Text)));
        EXPECT_EQ(Utf8::Decode(test.Text), test.Characters);
    }
}
} // namespace
