// What every host is told at launch.
#pragma once

#include <string>

namespace CLI
{
class App;
}

namespace Engine
{
struct HostOptions
{
    std::string DataFolder;
    std::string SettingsFile; // merged over the built-in settings; may be empty
    int Width = 0;            // pixels; 0 leaves the size to the host
    int Height = 0;
    bool IsOffline = false;
    std::string DeepLink;
};

// Teaches a command line --data-dir, --settings, --screen, --offline and the deep link.
void AddHostOptions(CLI::App& commandLine, HostOptions& options);
} // namespace Engine
