// The remote configuration, as its service fetches it. An accepted document is applied to the record, whose cached
// copy is saved, and a song is played under it; then the record as it was is put back. The texts that the service
// holds are held to the rule by which it takes a document's values, and the record in force to the rule by which the
// game takes the service's texts, both written here from the rules; and those rules to rows of values written by hand,
// which the game is held to first.
#include "services/RemoteConfig/RemoteConfig.h"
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
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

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
using Json = nlohmann::json;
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

// A real number is held as the document writes it: the text reads as a real number of the same value, with nothing
// around it, and the document holds it.
bool IsAsWritten(std::string_view text, double value, std::string_view document)
{
    const Json number = Json::parse(text, nullptr, false);
    return number.is_number_float() &&
           std::bit_cast<std::uint64_t>(number.get<double>()) == std::bit_cast<std::uint64_t>(value) &&
           text.find_first_of(" \t\n\r") == std::string_view::npos && document.find(text) != std::string_view::npos;
}

// The text held for any other value: a text as it is, true or false as that word, a whole number by its digits, and
// for any other kind the empty text of a key left out.
std::string Held(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_number_unsigned())
        return fmt::format("{}", value.get<std::uint64_t>());
    if (value.is_number_integer())
        return fmt::format("{}", value.get<std::int64_t>());
    return "";
}

// What the service holds for each key of an accepted document, held to the rule; its texts are given back.
Document ExpectHeld(std::string_view text, const Json& document)
{
    const auto& remote = Engine::Use<Services::RemoteConfig>();
    Document held;
    for (const auto& [key, value] : document.items())
    {
        const std::string found = remote.GetValue(key).StringValue();
        if (value.is_number_float() ? !IsAsWritten(found, value.get<double>(), text) : found != Held(value))
            Fail(fmt::format("the remote {} holds \"{}\" for the value {}", key, found, value.dump()));
        held.emplace(key, found);
    }
    ForEachField([&](auto key) {
        if (!document.contains(key.name) && !remote.GetValue(key.name).StringValue().empty())
            Fail(fmt::format("the remote {} holds a text that the document does not give", key.name));
    });
    return held;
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

// Each field's values of the other kinds, written as JSON and answered likewise, with the text that the service holds
// for each, and the value that it leaves.
struct Written
{
    std::string_view Literal;
    std::string_view Held;
    Value Left;
};

const std::map<std::string_view, std::vector<Written>> WRITTEN_BY_HAND = {
    {"UseNewVibration",
     {{"true", "true", true},
      {"false", "false", false},
      {"1", "1", true},
      {"2", "2", true},
      {"0", "0", false},
      {"[true]", "", false},
      {"1.0", "1.0", false},
      {"null", "", false}}},
    {"NewMove",
     {{"0", "0", 0},
      {"-7", "-7", -7},
      {"1e5", "1e5", -7},
      {"3.0", "3.0", -7},
      {"4294967301", "4294967301", 5},
      {"-0", "0", 0},
      {"9223372036854775807", "9223372036854775807", -1},
      {"18446744073709551615", "18446744073709551615", -1},
      {"18446744073709551616", "18446744073709551616", -1},
      {"12345678901234567", "12345678901234567", 1567312775},
      {"{\"NewMove\": 2}", "", 1567312775},
      {"true", "true", 1567312775},
      {"-9007199254740993", "-9007199254740993", -1}}},
    {"InterstitialFirstTimeShow",
     {{"0.0001", "0.0001", 0.0001f},
      {"1e5", "1e5", 100000.0f},
      {"-1.50E+2", "-1.50E+2", -150.0f},
      {"1E-400", "1E-400", -150.0f},
      {"1e39", "1e39", -150.0f},
      {"12", "12", 12.0f},
      {"{}", "", 12.0f},
      {"false", "false", 12.0f},
      {"-0.0", "-0.0", -0.0f}}},
    {"URLPolicy",
     {{"1e5", "1e5", "1e5"},
      {"true", "true", "true"},
      {"0.10", "0.10", "0.10"},
      {"123456789012345678901", "123456789012345678901", "123456789012345678901"},
      {"null", "", ""},
      {"[\"URLPolicy\"]", "", ""},
      {"{\"URLPolicy\": \"inner\"}", "", ""},
      {"-1E-7", "-1E-7", "-1E-7"}}},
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

// The field against the value that a row leaves in it.
template <class Field>
void ExpectLeft(std::string_view key, const Field& field, const Value& left, std::string_view given)
{
    if (const Field* expected = std::get_if<Field>(&left); !expected || field != *expected)
        Fail(fmt::format("the remote {} is {} in place of {}, for {}", key, field,
                         std::visit([](const auto& value) { return fmt::format("{}", value); }, left), given));
}

void ExpectAsByHand(FuzzGame& game, const TemporaryFolder& server)
{
    for (std::size_t turn = 0;; ++turn)
    {
        std::vector<std::string> members;
        for (const auto& [field, answers] : BY_HAND)
            if (turn < answers.size())
                members.push_back(fmt::format("\"{}\": {}", field, Engine::ToJson(std::string(answers[turn].Text))));
        for (const auto& [field, answers] : WRITTEN_BY_HAND)
            if (turn < answers.size())
                members.push_back(fmt::format("\"{}\": {}", field, answers[turn].Literal));
        if (members.empty())
            return;
        const std::string text = fmt::format("{{{}}}", fmt::join(members, ", "));
        const Record before = Zendrik::GameManager::Instance().RemoteConfigData();
        const Record& record = Apply(game, server, text);
        ForEachField([&](auto key) {
            if (const auto row = BY_HAND.find(key.name); row != BY_HAND.end() && turn < row->second.size())
                ExpectLeft(key.name, record.*key.pointer, row->second[turn].Left,
                           fmt::format("the text \"{}\"", row->second[turn].Text));
            if (const auto row = WRITTEN_BY_HAND.find(key.name);
                row != WRITTEN_BY_HAND.end() && turn < row->second.size())
            {
                const Written& written = row->second[turn];
                ExpectLeft(key.name, record.*key.pointer, written.Left, written.Literal);
                if (const std::string held = Engine::Use<Services::RemoteConfig>().GetValue(key.name).StringValue();
                    held != written.Held)
                    Fail(fmt::format("the remote {} holds \"{}\" in place of \"{}\", for {}", key.name, held,
                                     written.Held, written.Literal));
            }
        });
        ExpectInForce(record, before, ExpectHeld(text, Json::parse(text)));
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

    // Any JSON object is taken; what else the parser refuses, the service refuses whole.
    const std::string_view text = Text(data, size);
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        return 0;
    const Record before = Zendrik::GameManager::Instance().RemoteConfigData();
    const Record& record = Apply(game, server, text);
    ExpectInForce(record, before, ExpectHeld(text, document));
    if (Zendrik::ZKGameConfig::SaveSetting().Load(Zendrik::GameDataFilePath::REMOTE_CONFIG_PATH).ValueOr("") !=
        Engine::ToJson(record))
        Fail("the saved copy of the remote record is not the one in force");
    game.TryToPlay(1, 2);
    Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
    game.GoHome();
    return 0;
}
