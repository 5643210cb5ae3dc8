#include "framework/GameConfig/CountryCodes.h"

#include <utility>

namespace Zendrik
{
namespace
{
// Catalogues on the server are named after these codes, so those that differ from ISO 3166 must stay as they are.
// Older phones still give "iw" for Hebrew and "in" for Indonesian.
constexpr std::pair<std::string_view, std::string_view> COUTRY_CODES[] = {
    {"af", "ZA"}, {"ar", "SA"}, {"eu", "US"}, {"be", "BY"}, {"bg", "BJ"}, {"ca", "ES"}, {"zh", "CN"}, {"cs", "HK"},
    {"da", "DK"}, {"nl", "BE"}, {"en", "US"}, {"et", "EE"}, {"fo", "FU"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"},
    {"el", "JR"}, {"he", "IL"}, {"iw", "IL"}, {"hu", "HU"}, {"is", "IS"}, {"id", "ID"}, {"in", "ID"}, {"it", "IT"},
    {"ja", "JP"}, {"ko", "KR"}, {"lv", "LV"}, {"lt", "LT"}, {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"},
    {"pt", "BR"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "SP"}, {"sr", "SP"}, {"hr", "SP"}, {"bs", "SP"}, {"sk", "SK"},
    {"sl", "SI"}, {"es", "MX"}, {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"vi", "VN"}};
} // namespace

std::string_view CountryOfLanguage(std::string_view language)
{
    const std::string_view withoutScript = language.substr(0, language.find('-'));
    for (const auto& [spoken, country] : COUTRY_CODES)
        if (spoken == withoutScript)
            return country;
    return "US";
}
} // namespace Zendrik
