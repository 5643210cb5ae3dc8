// Whatever a storage server answers when a song's chart is downloaded, status line and headers included. What lands
// in the cache is played as a chart, or refused as a damaged one.
#include "framework/Storage/StorageManager.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Fuzz/RawServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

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

bool IsPrintable(std::string_view text)
{
    return std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

// "HTTP/1.1 200", and a reason of printable text after a space.
std::optional<int> StatusOf(std::string_view line)
{
    constexpr std::string_view VERSION = "HTTP/1.1 ";
    constexpr std::size_t DIGITS = 3;
    if (!line.starts_with(VERSION) || line.size() < VERSION.size() + DIGITS)
        return std::nullopt;
    const std::string_view digits = line.substr(VERSION.size(), DIGITS);
    const std::string_view reason = line.substr(VERSION.size() + DIGITS);
    if (!std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; }) ||
        (!reason.empty() && (!reason.starts_with(' ') || !IsPrintable(reason))))
        return std::nullopt;
    int status = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), status);
    return status;
}

struct Header
{
    std::string Name; // in lower case
    std::string_view Value;
};

// "Name: value", of letters, digits and dashes before the colon, one space after it at most, and printable text.
std::optional<Header> HeaderOf(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos)
        return std::nullopt;
    Header header{.Name = std::string(line.substr(0, colon)), .Value = line.substr(colon + 1)};
    for (char& letter : header.Name)
    {
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '-')
            return std::nullopt;
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (header.Value.starts_with(' '))
        header.Value.remove_prefix(1);
    return IsPrintable(header.Value) ? std::optional(header) : std::nullopt;
}

std::optional<PlainAnswer> ReadPlain(std::string_view answer)
{
    constexpr std::string_view LINE_END = "\r\n";
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view head = answer.substr(0, end);
    const std::string_view body = answer.substr(end + 4);

    const std::optional<int> status = StatusOf(head.substr(0, head.find(LINE_END)));
    if (!status)
        return std::nullopt;
    int lengths = 0;
    for (std::size_t lineEnd = head.find(LINE_END); lineEnd != std::string_view::npos; lineEnd = head.find(LINE_END))
    {
        head.remove_prefix(lineEnd + LINE_END.size());
        const std::optional<Header> header = HeaderOf(head.substr(0, head.find(LINE_END)));
        if (!header || header->Name == "transfer-encoding" || header->Name == "content-encoding")
            return std::nullopt;
        if (header->Name != "content-length")
            continue;
        std::size_t length = 0;
        const std::string_view value = header->Value;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error != std::errc() || rest != value.data() + value.size() || length != body.size() || ++lengths > 1)
            return std::nullopt;
    }
    return lengths == 1 ? std::optional(PlainAnswer{.Status = *status, .Body = body}) : std::nullopt;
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
    static const std::string audio = Packaged("storage/Music/Saints.ogg"); // the longest of the catalogue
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
