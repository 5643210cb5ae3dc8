// The address with which the system opens the game, while it is running. The feature that an address names is
// reported once, in at most a hundred characters.
#include "engine/Core/Device.h"
#include "engine/Core/Utf8.h"
#include "framework/Manager/ZKDeeplinkManager.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Support/JournalReader.h"

#include <fmt/core.h>

#include <algorithm>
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

// The first characters of a text as the engine counts them, which its own tests hold: a text from outside need not be
// UTF-8, and each byte of it that starts no well-formed sequence is a character of its own, which the journal writes as
// one U+FFFD.
std::vector<std::uint32_t> Characters(std::string_view text, std::size_t most = std::string_view::npos)
{
    std::vector<std::uint32_t> characters = Engine::Utf8::Decode(text);
    characters.resize(std::min(characters.size(), most));
    return characters;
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
    // Both sides counted alike, so that a cut that splits a malformed sequence one byte late is seen.
    constexpr std::string_view OPEN = "{id:'", CLOSE = "'}";
    const std::string_view report = reports.front();
    const bool isShaped =
        report.size() >= OPEN.size() + CLOSE.size() && report.starts_with(OPEN) && report.ends_with(CLOSE);
    if (!isShaped || Characters(report.substr(OPEN.size(), report.size() - OPEN.size() - CLOSE.size())) !=
                         Characters(features, LONGEST_REPORTED))
        Fail(fmt::format("the feature reported is not the first hundred of the {} characters of the address's:\n{}",
                         Characters(features).size(), report));
    return 0;
}
