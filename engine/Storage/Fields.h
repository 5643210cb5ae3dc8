// A record's fields as a table that can be walked at run time. The record declares them once:
//
//     BOOST_DESCRIBE_STRUCT(Song, (), (ID, Name, Tags))
//     for (const Field& field : FieldsOf(song))
//         Show(field.Name, ToText(field));
#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/Result.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <limits>
#include <vector>

namespace Engine
{
enum class FieldKind
{
    Boolean,
    Whole, // enumerations too
    Real,
    Text,
    Color,
    Date,
    Record,
    List,     // vector, array, Vec2, Vec3, Vec4
    Map,      // keyed by texts or whole numbers
    Optional, // optional, shared_ptr
};

struct FieldType;

// One value inside a record, valid for as long as that value stays where it is.
struct Field
{
    std::string Name; // empty for the items of a list
    const FieldType* Type = nullptr;
    void* Address = nullptr;

    FieldKind Kind() const;
    std::vector<Field> Members() const; // of a record, list, map or optional

    // For a boolean, text, colour or date.
    template <class T>
    T& As() const
    {
        return *static_cast<T*>(Address);
    }
};

struct Enumerator
{
    const char* Name;
    std::int64_t Value;
};

// What can be done to a value of one type. Each kind fills in only its own operations.
struct FieldType
{
    FieldKind Kind;
    std::int64_t (*GetWhole)(const void*) = nullptr;
    bool (*SetWhole)(void*, std::int64_t) = nullptr; // false when it does not fit
    std::vector<Enumerator> (*Enumerators)() = nullptr;
    bool IsSinglePrecision = false;
    std::vector<Field> (*Members)(void*) = nullptr;
    bool (*Reset)(void*, std::size_t count) = nullptr; // to `count` fresh members; false when it cannot hold them
    Field (*Insert)(void*, const std::string& key) = nullptr; // without a type when the key does not suit the map
};

// A single value as a person would type it; anything larger as JSON.
std::string ToText(const Field& field);

// The reverse. A text that cannot be read leaves a single value as it was.
Result<> SetFromText(const Field& field, std::string_view text);

template <class T>
Field FieldOf(T& value, std::string name = {});

template <class Record>
std::vector<Field> FieldsOf(Record& record)
{
    return FieldOf(record).Members();
}
} // namespace Engine

#include "engine/Storage/FieldTypes.inl"
