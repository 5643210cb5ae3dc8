// The screen's shape against the reference canvas, and the reading of dates, fields and enumerations from text.
#pragma once

#include "engine/Core/DateTime.h"
#include "framework/Namespace.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Zendrik::MainGameUtils
{
inline constexpr std::string_view FORMAT_DATE_TIME = "MM/dd/yyyy";
inline constexpr DateTime ZERO_DATE = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

float deviceRatio();
bool isTablet();
float deviceHeightMultiplier();
float deviceWidthMultiplier();
float canvasWidth();
float canvasHeight();

// Exactly FORMAT_DATE_TIME; anything else is the zero date.
DateTime TryParseDateTime(std::string_view text);

// The device's own form, with or without its time, or FORMAT_DATE_TIME; anything else is the zero date.
DateTime ReverseStringToDateTime(std::string_view text);

// Whether the text is that name, in any case, or that number.
bool NamesEnumerator(std::string_view text, std::string_view name, long long value);

// The described field of that name, if its type is exactly T.
template <class T, class Record>
std::optional<T> GetStringParameterEqualTo(const Record& obj, std::string_view name)
{
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_any_access>;
    std::optional<T> value;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(obj.*field.pointer)>, T>)
            if (name == field.name)
                value = obj.*field.pointer;
    });
    return value;
}

template <class T>
bool TryParseEnum(std::string_view text, T& result)
{
    bool isDefined = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        if (NamesEnumerator(text, enumerator.name, static_cast<long long>(enumerator.value)))
        {
            result = enumerator.value;
            isDefined = true;
        }
    });
    return isDefined;
}
} // namespace Zendrik::MainGameUtils
