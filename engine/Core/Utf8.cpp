/*
 * Splits text into characters by looking up the form that a lead byte promises and then checking
 * the bytes after it. Decode repeats ReadAt from the start, moving on by the size of each
 * character.
 */
#include "engine/Core/Utf8.h"

#include "engine/Core/Assert.h"

namespace Engine::Utf8
{
namespace
{
struct Form
{
    std::size_t Size = 0;
    // The range of the second byte, which leaves out overlong forms, surrogates and code points beyond U+10FFFF.
    unsigned Low = 0x80;
    unsigned High = 0xBF;
};

Form FormOf(unsigned lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {.Size = 2};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {.Size = 3, .Low = lead == 0xE0 ? 0xA0u : 0x80u, .High = lead == 0xED ? 0x9Fu : 0xBFu};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {.Size = 4, .Low = lead == 0xF0 ? 0x90u : 0x80u, .High = lead == 0xF4 ? 0x8Fu : 0xBFu};
    return {};
}
} // namespace

Character ReadAt(std::string_view text, std::size_t at)
{
    ENGINE_ASSERT(at < text.size());
    const auto byteAt = [&](std::size_t i) -> unsigned { return static_cast<unsigned char>(text[at + i]); };
    const unsigned lead = byteAt(0);
    if (lead < 0x80)
        return {lead, 1};

    const Form form = FormOf(lead);
    // Also catches a sequence that the end of the text cuts short, before byteAt could read past
    // it.
    if (form.Size == 0 || text.size() - at < form.Size)
        return {};
    // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F, which leaves 2, and two
    // rounds of six bits make U+20AC.
    std::uint32_t codePoint = lead & (0xFFu >> (form.Size + 1));
    for (std::size_t i = 1; i < form.Size; ++i)
    {
        const unsigned byte = byteAt(i);
        // A failure uses up one byte only, so E2 82 41 reads as two replacements and then an A.
        if (byte < (i == 1 ? form.Low : 0x80) || byte > (i == 1 ? form.High : 0xBF))
            return {};
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return {codePoint, form.Size};
}

std::vector<std::uint32_t> Decode(std::string_view text)
{
    std::vector<std::uint32_t> characters;
    for (std::size_t at = 0; at < text.size();)
    {
        const Character character = ReadAt(text, at);
        characters.push_back(character.CodePoint);
        // At least 1, even for a malformed byte, so the loop ends.
        at += character.Size;
    }
    return characters;
}
} // namespace Engine::Utf8
