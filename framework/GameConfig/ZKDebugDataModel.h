// Developer options.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Zendrik
{
struct ZKDebugDataModel
{
    bool IsReporter = false; // shows the log on screen
    bool IsAllNoteVibrate = true;
    std::string themeName; // forces a theme
    bool IsFPSEverage = false;
    bool IsSkipAds = false; // in debug mode only
    bool IsAutoPlay = false;
    std::string CurrentCountry; // in debug mode only
    bool DisableUI = false;
};
BOOST_DESCRIBE_STRUCT(ZKDebugDataModel, (),
                      (IsReporter, IsAllNoteVibrate, themeName, IsFPSEverage, IsSkipAds, IsAutoPlay, CurrentCountry,
                       DisableUI))
} // namespace Zendrik
