/*
 * Fetches its section from the settings service at each call and returns it by value.
 */
#include "services/Analytics/AnalyticsSettings.h"

#include "engine/Core/Services.h"
#include "engine/Storage/Settings.h"

namespace Services
{
AnalyticsSettings AnalyticsSettings::Read()
{
    return Engine::Use<Engine::Settings>().Section<AnalyticsSettings>("Analytics");
}
} // namespace Services
