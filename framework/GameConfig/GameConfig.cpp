/*
 * Reads the addresses of the legal pages from the settings and passes questions about the screen
 * on to the shared utilities.
 */
#include "framework/GameConfig/GameConfig.h"

#include "engine/Core/Services.h"
#include "engine/Storage/Settings.h"
#include "framework/Utility/MainGameUtils.h"

#include <boost/describe/class.hpp>

namespace Zendrik
{
namespace
{
struct LegalPages
{
    std::string URL_POLICY;
    std::string URL_TERM;
};
// The description gives the settings the fields by name, so a renamed field would look for another
// key. A new page needs its field listed here too.
BOOST_DESCRIBE_STRUCT(LegalPages, (), (URL_POLICY, URL_TERM))
} // namespace

std::string GameConfig::URL_POLICY()
{
    return Use<Settings>().Section<LegalPages>("GameConfig").URL_POLICY;
}

std::string GameConfig::URL_TERM()
{
    return Use<Settings>().Section<LegalPages>("GameConfig").URL_TERM;
}

float GameConfig::DeviceRatio()
{
    return MainGameUtils::deviceRatio();
}

bool GameConfig::IsTablet()
{
    return MainGameUtils::isTablet();
}

float GameConfig::CanvasWidth()
{
    return MainGameUtils::canvasWidth();
}
} // namespace Zendrik
