/*
 * Loads a table of language, term and text when constructed, and answers lookups from it.
 */
#include "services/Localization/TermTable.h"

#include "engine/Storage/Resources.h"

namespace Services
{
TermTable::TermTable() : m_languages(Engine::RequireRecord<decltype(m_languages)>("Localization/Terms")) {}

std::string TermTable::Translate(std::string_view term, std::string_view language) const
{
    // A language the table does not hold falls through to "en" just like one that lacks the term.
    for (const std::string_view candidate : {language, std::string_view("en")})
        if (const auto terms = m_languages.find(std::string(candidate)); terms != m_languages.end())
            if (const auto text = terms->second.find(std::string(term)); text != terms->second.end())
                return text->second;
    return {};
}
} // namespace Services
