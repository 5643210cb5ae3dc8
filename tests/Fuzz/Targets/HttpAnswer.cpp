// Whatever a storage server answers when a song's chart is downloaded, status line and headers included. What lands
// in the cache is played as a chart, or refused as a damaged one.
#include "framework/Storage/StorageManager.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Fuzz/RawServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <regex>

using namespace Fuzz;

namespace
{
// The status and the body of an answer of the plainest form: a status line and headers of printable text, a body of
// the length that one Content-Length gives, and neither a transfer nor a content encoding.
struct PlainAnswer
{
    int Status = 0;
    std::string_view Body;
};

std::optional<PlainAnswer> ReadPlain(std::string_view answer)
{
    static const std::regex statusLine(R"(HTTP/1\.1 ([0-9]{3})( [ -~]*)?)");
    static const std::regex header(R"(([A-Za-z0-9-]+): ?([ -~]*))", std::regex::optimize);
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string head(answer.substr(0, end));
    const std::string_view body = answer.substr(end + 4);

    std::smatch match;
    std::size_t lineEnd = head.find("\r\n");
    const std::string status = head.substr(0, lineEnd);
    if (!std::regex_match(status, match, statusLine))
        return std::nullopt;
    PlainAnswer plain{.Status = std::stoi(match[1]), .Body = body};
    int lengths = 0;
    while (lineEnd != std::string::npos)
    {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? lineEnd : lineEnd - start);
        if (!std::regex_match(line, match, header))
            return std::nullopt;
        std::string name = match[1];
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::string value = match[2];
        std::size_t length = 0;
        if (name == "transfer-encoding" || name == "content-encoding")
            return std::nullopt;
        if (name != "content-length")
            continue;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error != std::errc() || rest != value.data() + value.size() || length != body.size() || ++lengths > 1)
            return std::nullopt;
    }
    return lengths == 1 ? std::optional(plain) : std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::mutex answering;
    static std::string answer;
    static RawServer& server = *new RawServer([](const std::string&) {
        const std::lock_guard lock(answering);
        return answer;
    });
    static FuzzGame& game =
        FuzzGame::AtHome(fmt::format(R"({{"ZKGameConfig": {{"URLStorages": ["{}"]}}}})", server.Address()));
    static const std::string audio = Packaged("assets/SoundFX/Continued.ogg");
    {
        const std::lock_guard lock(answering);
        answer = Text(data, size);
    }

    // As the sound manager asks for a chart that it does not have.
    const std::string file = game.CachedSong(".json");
    std::filesystem::remove(game.Data() / file);
    std::optional<bool> isSaved;
    Zendrik::StorageManager::Instance().DownloadFile(
        file, false, [&] { isSaved = true; }, [&] { isSaved = false; }, {}, false);
    game.RunUntil([&] { return isSaved.has_value(); }, "the download's end");

    const std::string chart = game.Data().Read(file);
    if (*isSaved != game.Data().Has(file))
        Fail(*isSaved ? "a download reported as saved left no file" : "a failed download left a file");
    if (const std::optional<PlainAnswer> plain = ReadPlain(Text(data, size)))
    {
        if (plain->Status == 200 && (!*isSaved || chart != plain->Body))
            Fail("the body of a plain answer did not land in the cache as it was");
        if (plain->Status >= 400 && *isSaved)
            Fail("an answer of an error status was saved");
    }
    if (*isSaved)
        game.PlayChart(chart, audio);
    return 0;
}
