// Records to and from JSON, through their field tables (Fields.h).
//
// Keys are the field names, in declaration order. An absent or null key keeps the field's default and an unknown one
// is passed over. Enumerations are whole numbers, though one with BOOST_DESCRIBE_ENUM is also read by name.
#pragma once

#include "engine/Storage/Fields.h"

namespace Engine
{
// After a failure, whose message names the place, some of `target` may have been written.
Result<> ReadJson(std::string_view text, const Field& target);
std::string WriteJson(const Field& source);

// `changes` laid over `base`: objects are merged key by key, and anything else is replaced.
Result<std::string> MergeJson(std::string_view base, std::string_view changes);

// The JSON under one key of an object; "{}" when it has no such key.
std::string JsonMember(std::string_view object, std::string_view key);

// The keys of an object, in order; none when the text is no object.
std::vector<std::string> JsonKeys(std::string_view object);

template <class T>
Result<T> FromJson(std::string_view text, T defaults = {})
{
    if (const Result<> read = ReadJson(text, FieldOf(defaults)); !read)
        return Failure{read.Error()};
    return defaults;
}

template <class T>
std::string ToJson(const T& record)
{
    return WriteJson(FieldOf(record));
}
} // namespace Engine
