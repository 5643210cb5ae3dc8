// The address with which the system opens the game, while it is running. The feature that an address names is
// reported once, in at most a hundred characters.
#include "engine/Core/Device.h"
#include "engine/Core/Utf8.h"
#include "engine/Storage/Json.h"
#include "framework/Manager/ZKDeeplinkManager.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Support/JournalReader.h"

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

// The first hundred characters of the feature, counted as the engine reads UTF-8, which its own tests hold, and as the
// journal writes them: a text from outside need not be UTF-8.
std::string ExpectedReport(std::string_view features)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < features.size() && characters < LONGEST_REPORTED; ++characters)
        end += Engine::Utf8::ReadAt(features, end).Size;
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
