// Parameters written as one flat list: {name, value, name, value}.
#pragma once

#include "services/Analytics/Attribution.h"

#include <initializer_list>

namespace Zendrik
{
using TextPairs = std::initializer_list<std::string_view>;

// A copy that can be kept. A last name without a value is left out.
inline Services::TextValues PairUp(TextPairs texts)
{
    Services::TextValues values;
    for (const std::string_view* name = texts.begin(); texts.end() - name >= 2; name += 2)
        values.emplace_back(name[0], name[1]);
    return values;
}
} // namespace Zendrik
