// Translations from assets/Localization/Terms.json: for each language, its terms.
#pragma once

#include "services/Localization/Localization.h"

#include <map>

namespace Services
{
class TermTable final : public Localization
{
public:
    TermTable();

    std::string Translate(std::string_view term, std::string_view language) const override;

private:
    std::map<std::string, std::map<std::string, std::string>> m_languages;
};
} // namespace Services
