/*
 * Fetches a term's translation and, on request, fills its named blanks with the caller's values.
 */
#include "framework/Localization/ScriptLocalization.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"
#include "framework/Namespace.h"
#include "services/Localization/Localization.h"

namespace Zendrik
{
namespace
{
void FillIn(std::string& text, const ScriptLocalization::Parameters& parameters)
{
    // Goes by the map's sorted names, so a value containing the blank of a later name gets that
    // filled in as well.
    for (const auto& [name, value] : parameters)
    {
        const std::string blank = '{' + name + '}';
        // The search resumes behind the inserted value; otherwise a value containing its own blank
        // would loop forever.
        for (std::size_t at = text.find(blank); at != text.npos; at = text.find(blank, at + value.size()))
            text.replace(at, blank.size(), value);
    }
}
} // namespace

std::string ScriptLocalization::Get(std::string_view Term, bool /*FixForRTL*/, int /*maxLineLengthForRTL*/,
                                    bool /*ignoreRTLnumbers*/, bool applyParameters,
                                    const Parameters& localParametersRoot, std::string_view overrideLanguage)
{
    // An empty override means the device's language.
    const std::string_view language = overrideLanguage.empty() ? Use<Device>().SystemLanguage : overrideLanguage;
    std::string text = Use<Services::Localization>().Translate(Term, language);
    if (applyParameters)
        FillIn(text, localParametersRoot);
    return text;
}
} // namespace Zendrik
