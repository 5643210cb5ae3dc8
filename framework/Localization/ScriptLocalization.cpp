#include "framework/Localization/ScriptLocalization.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"
#include "framework/Namespace.h"
#include "services/Localization/Localization.h"

namespace Zendrik
{
std::string ScriptLocalization::Get(std::string_view Term, std::string_view overrideLanguage)
{
    const std::string_view language = overrideLanguage.empty() ? Use<Device>().SystemLanguage : overrideLanguage;
    return Use<Services::Localization>().Translate(Term, language);
}
} // namespace Zendrik
