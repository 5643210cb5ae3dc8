// The translation of fixed terms.
#pragma once

#include <string>
#include <string_view>

namespace Services
{
class Localization
{
public:
    virtual ~Localization() = default;

    // In English when the language lacks the term; empty when English does too.
    virtual std::string Translate(std::string_view term, std::string_view language) const = 0;
};
} // namespace Services
