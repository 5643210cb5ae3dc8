// How each C++ type becomes a FieldType. Part of Fields.h.
#pragma once

namespace Engine
{
namespace Detail
{
std::optional<std::int64_t> ParseWhole(std::string_view text);

template <class T>
concept MapLike = requires { typename T::mapped_type; };
template <class T>
concept Growable = requires(T list) { list.resize(0); };
template <class T>
concept Indexed = requires(T list) { list[0]; };
template <class T>
concept Nullable = requires(T box) { box.reset(); };

template <class... Descriptors, template <class...> class List, class Visit>
void ForEachDescriptor(List<Descriptors...>, [[maybe_unused]] Visit visit)
{
    (visit(Descriptors{}), ...);
}

template <class T>
bool SetWhole(void* address, std::int64_t value)
{
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (!std::in_range<Number>(value))
        return false;
    *static_cast<T*>(address) = static_cast<T>(value);
    return true;
}

template <class T>
std::vector<Enumerator> EnumeratorsOf()
{
    std::vector<Enumerator> all;
    if constexpr (boost::describe::has_describe_enumerators<T>::value)
        ForEachDescriptor(boost::describe::describe_enumerators<T>{},
                          [&](auto one) { all.push_back({one.name, static_cast<std::int64_t>(one.value)}); });
    return all;
}

template <class T>
std::vector<Field> MembersOf(void* address)
{
    using namespace boost::describe;
    T& value = *static_cast<T*>(address);
    std::vector<Field> members;
    if constexpr (has_describe_members<T>::value)
        ForEachDescriptor(describe_members<T, mod_any_access | mod_inherited>{},
                          [&](auto member) { members.push_back(FieldOf(value.*member.pointer, member.name)); });
    else if constexpr (MapLike<T>)
        for (auto& [key, item] : value)
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                members.push_back(FieldOf(item, key));
            else
                members.push_back(FieldOf(item, std::to_string(static_cast<std::int64_t>(key))));
    else if constexpr (requires { value.begin(); })
        for (auto& item : value)
            members.push_back(FieldOf(item));
    else if constexpr (Indexed<T>)
        for (int i = 0; i < value.length(); ++i)
            members.push_back(FieldOf(value[i]));
    else if (value)
        members.push_back(FieldOf(*value));
    return members;
}

template <class T>
bool Reset(void* address, std::size_t count)
{
    T& value = *static_cast<T*>(address);
    if constexpr (MapLike<T>)
        value.clear();
    else if constexpr (Growable<T>)
        value = T(count);
    else if constexpr (Indexed<T>)
        return count == MembersOf<T>(address).size();
    else if (count == 0)
        value.reset();
    else if constexpr (requires { typename T::element_type; })
        value = T(new std::remove_const_t<typename T::element_type>{});
    else
        value.emplace();
    return true;
}

template <class T>
Field Insert(void* address, const std::string& name)
{
    typename T::key_type key{};
    if constexpr (std::is_same_v<decltype(key), std::string>)
        key = name;
    else if (const auto number = ParseWhole(name); !number || !SetWhole<decltype(key)>(&key, *number))
        return {};
    return FieldOf((*static_cast<T*>(address))[key], name);
}

template <class T>
constexpr FieldType MakeFieldType()
{
    if constexpr (std::is_same_v<T, bool>)
        return {FieldKind::Boolean};
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return {.Kind = FieldKind::Whole,
                .GetWhole = [](const void* at) { return static_cast<std::int64_t>(*static_cast<const T*>(at)); },
                .SetWhole = SetWhole<T>,
                .Enumerators = EnumeratorsOf<T>};
    else if constexpr (std::is_floating_point_v<T>)
        return {.Kind = FieldKind::Real, .IsSinglePrecision = std::is_same_v<T, float>};
    else if constexpr (std::is_same_v<T, std::string>)
        return {FieldKind::Text};
    else if constexpr (std::is_same_v<T, Color>)
        return {FieldKind::Color};
    else if constexpr (std::is_same_v<T, DateTime>)
        return {FieldKind::Date};
    else if constexpr (boost::describe::has_describe_members<T>::value)
        return {.Kind = FieldKind::Record, .Members = MembersOf<T>};
    else if constexpr (MapLike<T>)
        return {.Kind = FieldKind::Map, .Members = MembersOf<T>, .Reset = Reset<T>, .Insert = Insert<T>};
    else if constexpr (Indexed<T>)
        return {.Kind = FieldKind::List, .Members = MembersOf<T>, .Reset = Reset<T>};
    else
    {
        static_assert(Nullable<T>, "A record declares its fields with BOOST_DESCRIBE_STRUCT, in its own namespace");
        return {.Kind = FieldKind::Optional, .Members = MembersOf<T>, .Reset = Reset<T>};
    }
}

template <class T>
const FieldType& FieldTypeOf()
{
    static constexpr FieldType type = MakeFieldType<T>();
    return type;
}
} // namespace Detail

template <class T>
Field FieldOf(T& value, std::string name)
{
    using Plain = std::remove_const_t<T>;
    return {std::move(name), &Detail::FieldTypeOf<Plain>(), const_cast<Plain*>(&value)};
}
} // namespace Engine
