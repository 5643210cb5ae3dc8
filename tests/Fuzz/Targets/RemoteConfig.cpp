// The remote configuration, as its service fetches it. An accepted document is applied to the record, whose cached
// copy is saved, and a song is played under it; then the record as it was is put back. The record in force is held
// to the rule by which the game takes the service's texts, written here from the rule, and that rule to rows of texts
// and values written by hand, which the game is held to first.
#include "engine/Storage/Json.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

using namespace Fuzz;

namespace
{
using Document = std::map<std::string, std::string>;
using Record = Zendrik::RemoteConfigDataModel;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number may stand between spaces.
std::string_view Unspaced(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

// A switch is one of these words in any case, with nothing around it; the empty text, as for a key left out, is off.
std::optional<bool> Switch(std::string_view text)
{
    const auto is = [&](std::string_view word) {
        return std::ranges::equal(text, word, [](char given, char letter) {
            return (given >= 'A' && given <= 'Z' ? given - 'A' + 'a' : given) == letter;
        });
    };
    for (const std::string_view on : {"true", "t", "yes", "y", "on", "1"})
        if (is(on))
            return true;
    for (const std::string_view off : {"false", "f", "no", "n", "off", "0", ""})
        if (is(off))
            return false;
    return std::nullopt;
}

// A whole number is written in decimal digits alone, after at most one sign, and fits 64 bits with its sign; the field
// keeps its lowest 32, as two's complement does.
std::optional<int> Whole(std::string_view text)
{
    text = Unspaced(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, IsDigit))
        return std::nullopt;
    const std::uint64_t largest = (std::uint64_t{1} << 63) - (isNegative ? 0 : 1);
    std::uint64_t magnitude = 0;
    for (const char digit : text)
    {
        const auto value = static_cast<std::uint64_t>(digit - '0');
        if (magnitude > (largest - value) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + value;
    }
    const auto low = static_cast<std::uint32_t>(magnitude);
    return std::bit_cast<std::int32_t>(isNegative ? 0u - low : low);
}

// A real number is written in decimal, after at most one sign: digits with at most one point among them, then perhaps
// an exponent. One beyond double precision either way leaves the field as it was, as does one beyond single precision.
std::optional<float> Real(std::string_view text)
{
    text = Unspaced(text);
    std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    bool isZero = true;
    const auto digits = [&] {
        const std::size_t first = at;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            isZero = isZero && text[at] == '0';
        return at - first;
    };
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.')
    {
        ++at;
        mantissa += digits();
    }
    const bool isMantissaZero = isZero;
    if (mantissa > 0 && at < text.size() && (text[at] == 'e' || text[at] == 'E'))
    {
        at += at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-') ? 2 : 1;
        if (digits() == 0)
            return std::nullopt;
    }
    if (mantissa == 0 || at != text.size())
        return std::nullopt;

    // Read by the stream of the classic locale, which fails for a number beyond double precision.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double number = 0;
    if (!(stream >> number) || (number == 0 && !isMantissaZero))
        return std::nullopt;
    if (std::abs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

// The field that the service's text leaves: only texts, switches, whole numbers and real numbers are taken, and a text
// that cannot be read as the field's kind leaves it as it was.
template <class Field>
Field Expected(std::string_view text, const Field& before)
{
    if constexpr (std::is_same_v<Field, bool>)
        return Switch(text).value_or(before);
    else if constexpr (std::is_same_v<Field, int>)
        return Whole(text).value_or(before);
    else if constexpr (std::is_same_v<Field, float>)
        return Real(text).value_or(before);
    else if constexpr (std::is_same_v<Field, std::string>)
        return std::string(text);
    else
        return before;
}

template <class Visit>
void ForEachField(Visit visit)
{
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(visit);
}

// Every field of the record, as its description lists them, against what the document gives it: the service answers
// the empty text for a key that the document leaves out.
void ExpectInForce(const Record& record, const Record& before, const Document& document)
{
    ForEachField([&](auto key) {
        const auto given = document.find(key.name);
        const std::string text = given == document.end() ? "" : given->second;
        if (const auto expected = Expected(text, before.*key.pointer); record.*key.pointer != expected)
            Fail(fmt::format("the remote {} is {} in place of {}, for the text \"{}\"", key.name, record.*key.pointer,
                             expected, text));
    });
}

using Value = std::variant<bool, int, float, std::string>;

struct Answer
{
    std::string_view Text;
    Value Left; // in the field
};

// Each field's texts, answered one document after another, and the value that each leaves, as the rule says.
const std::map<std::string_view, std::vector<Answer>> BY_HAND = {
    {"RewardedCanSkip",
     {{"TRUE", true}, {"0", false}, {"true ", false}, {"On", true}, {"F", false}, {"2", false}, {"yes", true}}},
    {"AppOpenEnable", {{"Y", true}, {"maybe", true}, {"nO", false}, {" yes", false}, {"t", true}, {"", false}}},
    {"SongUseCountry", {{"off", false}, {"+1", false}, {"1", true}, {"n", false}, {"on\n", false}, {"YES", true}}},
    {"RateMaxCountShow",
     {{"7", 7},
      {" +42  ", 42},
      {"1.5", 42},
      {"4294967297", 1},
      {"-2147483649", 2147483647},
      {"0x10", 2147483647},
      {"9223372036854775807", -1},
      {"9223372036854775808", -1},
      {"-9223372036854775808", 0}}},
    {"VersionRangeMove",
     {{"1", 1}, {"007", 7}, {"1e2", 7}, {"-0", 0}, {"+-3", 0}, {"-12", -12}, {"", -12}, {"3 4", -12}, {"+", -12}}},
    {"BannerPosition",
     {{"0", 0}, {"2", 2}, {"two", 2}, {" 1", 1}, {"\t3", 1}, {"-1", -1}, {"00000000000000000000009", 9}}},
    {"PlayerSpeed2",
     {{"0.5", 0.5f},
      {" 1e1 ", 10.0f},
      {".25", 0.25f},
      {"2.", 2.0f},
      {"1,5", 2.0f},
      {"-3.4028234e38", -std::numeric_limits<float>::max()},
      {"3.4028235e38", -std::numeric_limits<float>::max()},
      {"+1.5E-1", 0.15f},
      {"inf", 0.15f},
      {"nan", 0.15f},
      {"0x1p3", 0.15f},
      {"1e-400", 0.15f},
      {"1e-50", 0.0f},
      {"-4.5e+2", -450.0f},
      {"", -450.0f}}},
    {"MusicTimeLatency",
     {{"0.05", 0.05f}, {"1e", 0.05f}, {"+-1", 0.05f}, {"-.5", -0.5f}, {".", -0.5f}, {"1e400", -0.5f}, {"3", 3.0f}}},
    {"URLGame", {{"https://tunefurs.example/game", "https://tunefurs.example/game"}, {" 7 ", " 7 "}, {"", ""}}},
    {"WUpdateNewGame", {{"true", "true"}, {"1.5", "1.5"}}},
};

// The record after the service has answered the document.
const Record& Apply(FuzzGame& game, const TemporaryFolder& server, std::string_view text)
{
    server.Write("remote.json", text);
    auto& remote = Zendrik::FirebaseManager::Instance();
    remote.IsLoadRemoteCompleted = false;
    remote.InitializeRemoteConfig();
    game.RunUntil([&] { return remote.IsLoadRemoteCompleted; }, "the remote record applied");
    return Zendrik::GameManager::Instance().RemoteConfigData();
}

void ExpectAsByHand(FuzzGame& game, const TemporaryFolder& server)
{
    for (std::size_t turn = 0;; ++turn)
    {
        Document document;
        for (const auto& [field, answers] : BY_HAND)
            if (turn < answers.size())
                document.emplace(field, answers[turn].Text);
        if (document.empty())
            return;
        const Record before = Zendrik::GameManager::Instance().RemoteConfigData();
        const Record& record = Apply(game, server, Engine::ToJson(document));
        ForEachField([&](auto key) {
            using Field = std::decay_t<decltype(record.*key.pointer)>;
            const auto row = BY_HAND.find(key.name);
            if (row == BY_HAND.end() || turn >= row->second.size())
                return;
            const Answer& answer = row->second[turn];
            const Field* left = std::get_if<Field>(&answer.Left);
            if (!left || record.*key.pointer != *left)
                Fail(fmt::format(
                    "the remote {} is {} in place of {}, for the text \"{}\"", key.name, record.*key.pointer,
                    std::visit([](const auto& value) { return fmt::format("{}", value); }, answer.Left), answer.Text));
        });
        ExpectInForce(record, before, document);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder server;
    static FuzzGame& game = FuzzGame::AtHome(fmt::format(
        R"({{"Analytics": {{"RemoteConfigURL": "file://{}/remote.json", "AnswerSeconds": 0}}}})", server.Path()));
    static const Record original = Zendrik::GameManager::Instance().RemoteConfigData();
    [[maybe_unused]] static const bool isAsByHand = [&] {
        ExpectAsByHand(game, server);
        Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
        return true;
    }();

    const std::string_view text = Text(data, size);
    const auto document = Engine::FromJson<Document>(text);
    if (!document)
        return 0;
    const Record before = Zendrik::GameManager::Instance().RemoteConfigData();
    const Record& record = Apply(game, server, text);
    ExpectInForce(record, before, *document);
    if (Zendrik::ZKGameConfig::SaveSetting().Load(Zendrik::GameDataFilePath::REMOTE_CONFIG_PATH).ValueOr("") !=
        Engine::ToJson(record))
        Fail("the saved copy of the remote record is not the one in force");
    game.TryToPlay(1, 2);
    Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
    game.GoHome();
    return 0;
}
