// The address with which the system opens the game, while it is running. The feature that an address names is
// reported once, in at most a hundred characters.
#include "engine/Core/Device.h"
#include "engine/Storage/Json.h"
#include "framework/Manager/ZKDeeplinkManager.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Support/JournalReader.h"

#include <array>
#include <filesystem>
#include <fstream>

using namespace Fuzz;

namespace
{
constexpr std::size_t LONGEST_REPORTED = 100; // characters

std::size_t JournalSize(const TemporaryFolder& data)
{
    std::error_code none;
    const auto size = std::filesystem::file_size(data / "analytics.jsonl", none);
    return none ? 0 : size;
}

// The journal's lines from `start`, its size before; or all of it once it has begun afresh.
std::string JournalSince(const TemporaryFolder& data, std::size_t start)
{
    std::ifstream journal(data / "analytics.jsonl", std::ios::binary);
    if (JournalSize(data) >= start)
        journal.seekg(static_cast<std::streamoff>(start));
    return {std::istreambuf_iterator<char>(journal), {}};
}

// The bytes of the character at the front of `text`: those of a well-formed UTF-8 sequence, decoded to a code point
// that its length may carry, or else the one byte.
std::size_t CharacterBytes(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (length == 1 || text.size() < length)
        return 1;
    static constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 1;
        code = code << 6 | (next & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SMALLEST[length] || isSurrogate || code > 0x10FFFF ? 1 : length;
}

// The first hundred characters of the feature, as the journal writes them: a text from outside need not be UTF-8.
std::string ExpectedReport(std::string_view features)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < features.size() && characters < LONGEST_REPORTED; ++characters)
        end += CharacterBytes(features.substr(end));
    const std::string written = Engine::ToJson(std::string(features.substr(0, end)));
    return "{id:'" + Engine::FromJson<std::string>(written).ValueOr("") + "'}";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    const std::string link(Text(data, size));
    const std::size_t start = JournalSize(game.Data());
    Engine::Use<Engine::Device>().DeepLinkActivated(link);
    game.Game().Step(0.1);
    game.RunUntil([&] { return !game.Game().Buttons().empty(); }, "a button to press");

    // What stands between the first '?' and the next one.
    const std::vector<std::string> reports = JournalReader(JournalSince(game.Data(), start)).Params("deeplink_open");
    const std::size_t mark = link.find('?');
    if (mark == std::string::npos)
    {
        if (!reports.empty())
            Fail("an address without a feature was reported");
        return 0;
    }
    const std::string features = link.substr(mark + 1, link.find('?', mark + 1) - mark - 1);
    if (Zendrik::ZKDeeplinkManager::Instance().DeepLinkFeatures() != features || reports.size() != 1)
        Fail("the feature of an address was not taken and reported once");
    if (const std::string expected = ExpectedReport(features); reports.front() != expected)
        Fail("the feature reported is not the first hundred characters of the address's:\n" + reports.front() +
             "\nin place of\n" + expected);
    return 0;
}
