// The country that stands in for a device that cannot say where it is, by its language.
#pragma once

#include "framework/Namespace.h"

#include <string_view>

namespace Zendrik
{
// `language` is as Device::SystemLanguage gives it. One without a country of its own has "US".
std::string_view CountryOfLanguage(std::string_view language);
} // namespace Zendrik
