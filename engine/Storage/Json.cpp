/*
 * Moves values between JSON text and field tables. Reading parses the whole text, then Read()
 * descends through document and fields together, checking the JSON type before each helper relies
 * on it; Write() builds a document the same way and Dump() prints it. Most single values pass
 * through SetFromText() and ToText(), so ranges and spellings are judged in one place. Failures
 * travel up as results, and each level puts its place in front.
 */
#include "engine/Storage/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
using Json = nlohmann::ordered_json;

// Copying, merging and writing a document recurse once for each level.
constexpr int MAX_DEPTH = 64;

// Counts open brackets before the parser runs and stops at the 65th level. Brackets within quotes
// do not count, and the character after a backslash is skipped, so that \" does not end a quoted
// text.
bool IsNestedTooDeeply(std::string_view text)
{
    int depth = 0;
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i)
    {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            isQuoted = !isQuoted;
        else if (!isQuoted)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

Result<Json> Parse(std::string_view text)
{
    if (IsNestedTooDeeply(text))
        return Failure{"the JSON is nested too deeply"};
    try
    {
        return Json::parse(text);
    }
    catch (const Json::exception& error)
    {
        return Failure{error.what()};
    }
}

std::string Dump(const Json& json)
{
    // One line without indentation. Bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Failure Mistyped(const Json& json, std::string_view expected)
{
    return {fmt::format("expected {}, found {}", expected, json.type_name())};
}

// Called once per level on the way out, which builds messages such as "Tags: item 2: expected a
// text, found number". Items count from 0.
Failure Inside(std::string_view place, const Result<>& failed)
{
    return {fmt::format("{}: {}", place, failed.Error())};
}

Result<> Read(const Json& json, const Field& field);

Result<> ReadRecord(const Json& json, const Field& record)
{
    for (const Field& member : record.Members())
        if (const auto found = json.find(member.Name); found != json.end())
            if (!found->is_null() || member.Kind() == FieldKind::Optional)
                if (const Result<> read = Read(*found, member); !read)
                    return Inside(member.Name, read);
    return {};
}

Result<> ReadList(const Json& json, const Field& list)
{
    // Must come before Members(), whose fields point at the items as they are after the resizing.
    // A list that cannot take this count refuses, and the message gives the count that it holds.
    if (!list.Type->Reset(list.Address, json.size()))
        return Failure{fmt::format("expected {} items", list.Members().size())};
    for (std::size_t i = 0; const Field& item : list.Members())
    {
        // Whoever walks a list of shared records expects a record in each place.
        if (const Result<> read = json[i].is_null() ? Mistyped(json[i], "an item") : Read(json[i], item); !read)
            return Inside(fmt::format("item {}", i), read);
        ++i;
    }
    return {};
}

Result<> ReadMap(const Json& json, const Field& map)
{
    // Old entries go first, so the map ends up with the keys of the JSON alone. Unlike in a
    // record, a null value here is an error unless the entry is an optional.
    map.Type->Reset(map.Address, 0);
    for (const auto& [key, value] : json.items())
    {
        const Field entry = map.Type->Insert(map.Address, key);
        if (const Result<> read = entry.Type ? Read(value, entry) : Failure{"expected a whole number as key"}; !read)
            return Inside(key, read);
    }
    return {};
}

Result<> ReadWhole(const Json& json, const Field& field)
{
    // Only an enumeration with listed names takes a string; for a plain whole number even "5" in
    // quotes is mistyped.
    if (json.is_string() && !field.Type->Enumerators().empty())
        return SetFromText(field, json.get_ref<const std::string&>());
    if (json.is_number_float()) // 3.0 will do
        return SetFromText(field, fmt::format("{}", json.get<double>()));
    return json.is_number() ? SetFromText(field, Dump(json)) : Mistyped(json, "a whole number");
}

Result<> ReadReal(const Json& json, const Field& field)
{
    const auto number = json.get<double>();
    if (!field.Type->IsSinglePrecision)
        field.As<double>() = number;
    else if (std::abs(number) <= std::numeric_limits<float>::max())
        field.As<float>() = static_cast<float>(number);
    else
        return Failure{"the number is too large"};
    return {};
}

Result<> Read(const Json& json, const Field& field)
{
    switch (field.Kind())
    {
    case FieldKind::Boolean:
        return json.is_boolean() ? SetFromText(field, Dump(json)) : Mistyped(json, "true or false");
    case FieldKind::Whole: return ReadWhole(json, field);
    case FieldKind::Real: return json.is_number() ? ReadReal(json, field) : Mistyped(json, "a number");
    case FieldKind::Record: return json.is_object() ? ReadRecord(json, field) : Mistyped(json, "an object");
    case FieldKind::List: return json.is_array() ? ReadList(json, field) : Mistyped(json, "an array");
    case FieldKind::Map: return json.is_object() ? ReadMap(json, field) : Mistyped(json, "an object");
    case FieldKind::Optional:
        // One fresh member is made before Members() is asked for it, so front() has something to
        // return and nothing of the old value shows through.
        field.Type->Reset(field.Address, json.is_null() ? 0 : 1);
        return json.is_null() ? Result<>{} : Read(json, field.Members().front());
    default:
        return json.is_string() ? SetFromText(field, json.get_ref<const std::string&>()) : Mistyped(json, "a text");
    }
}

Json Write(const Field& field)
{
    const std::vector<Field> members = field.Members();
    Json json;
    switch (field.Kind())
    {
    case FieldKind::Boolean: return field.As<bool>();
    case FieldKind::Whole: return field.Type->GetWhole(field.Address);
    case FieldKind::Real: // by way of its shortest text, so that 0.1f is written as 0.1
        // Widened directly, 0.1f would come out as 0.10000000149011612. Infinity and NaN have no
        // JSON form, so their text fails to parse and null is written.
        return Parse(ToText(field)).ValueOr(nullptr);
    case FieldKind::Record:
    case FieldKind::Map:
        // Set explicitly, since a fresh Json is null and a record or map without members would
        // otherwise be written as null. An empty optional below relies on just that.
        json = Json::object();
        for (const Field& member : members)
            json[member.Name] = Write(member);
        return json;
    case FieldKind::List:
        json = Json::array();
        for (const Field& item : members)
            json.push_back(Write(item));
        return json;
    case FieldKind::Optional: return members.empty() ? json : Write(members.front());
    default: return ToText(field);
    }
}
} // namespace

Result<> ReadJson(std::string_view text, const Field& target)
{
    const Result<Json> json = Parse(text);
    return json ? Read(*json, target) : Failure{json.Error()};
}

std::string WriteJson(const Field& source)
{
    return Dump(Write(source));
}

Result<std::string> MergeJson(std::string_view base, std::string_view changes)
{
    Result<Json> merged = Parse(base);
    const Result<Json> patch = Parse(changes);
    if (!merged || !patch)
        return Failure{merged ? patch.Error() : merged.Error()};
    // A patch that is no object would replace the whole base. Within an object, null removes a
    // key: {"a":1,"b":2} with {"a":null} gives {"b":2}.
    if (!patch->is_object())
        return Mistyped(*patch, "an object");
    merged->merge_patch(*patch);
    return Dump(*merged);
}

std::string JsonMember(std::string_view object, std::string_view key)
{
    const Json json = Parse(object).ValueOr(nullptr);
    // On anything but an object find() returns end(), so a text that does not parse, read here as
    // null, also gives "{}".
    const auto member = json.find(std::string(key));
    return member != json.end() ? Dump(*member) : "{}";
}

std::vector<std::string> JsonKeys(std::string_view object)
{
    const Json json = Parse(object).ValueOr(nullptr);
    std::vector<std::string> keys;
    // Needed because items() also walks arrays, where it would hand out the indexes as keys.
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            keys.push_back(key);
    return keys;
}
} // namespace Engine
