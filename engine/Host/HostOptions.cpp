/*
 * Binds command line options to the fields of a HostOptions, which must therefore outlive the
 * parsing.
 */
#include "engine/Host/HostOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace Engine
{
void AddHostOptions(CLI::App& commandLine, HostOptions& options)
{
    const auto readScreen = [&options](const std::string& text) {
        const auto fits = [](int pixels) { return pixels >= 64 && pixels <= 8192; };
        char rest = 0;
        // The trailing %c catches leftovers: 540x960 fills two fields and passes, 540x960px fills
        // three and is refused. Five digits at most keep each number within an int. The fields are
        // written before the check, so a refused size stays in them.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) != 2 ||
            !fits(options.Width) || !fits(options.Height))
            throw CLI::ValidationError("--screen", "give a size such as 540x960, from 64 to 8192 pixels a side");
    };

    commandLine.add_option("--data-dir", options.DataFolder, "Where the save and the downloaded songs are kept")
        ->type_name("DIR");
    commandLine.add_option("--settings", options.SettingsFile, "JSON to merge over the built-in settings")
        ->type_name("FILE");
    commandLine.add_option_function<std::string>("--screen", readScreen, "The size of the screen in pixels")
        ->type_name("WxH");
    commandLine.add_flag("--offline", options.IsOffline, "Behave as if there were no internet");
    commandLine.add_option("link", options.DeepLink, "A deep link to open");
}
} // namespace Engine
