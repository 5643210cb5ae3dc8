/*
 * Reads the command line, sets up the desktop host, launches the game and runs the main loop, in
 * that order.
 */
#include "engine/Host/Desktop.h"
#include "engine/Scene/Application.h"
#include "game/Startup/Launch.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    Engine::HostOptions options;
    CLI::App commandLine("Tunefurs: a cat runs in time with the music.");
    commandLine.footer("Drag with the mouse to steer. Escape is the back key.");
    Engine::AddHostOptions(commandLine, options);
    // On bad options or a request for help this macro returns from main, before an application
    // exists.
    CLI11_PARSE(commandLine, argc, argv);

    Engine::Application application;
    if (const Engine::Result<> host = Engine::ProvideDesktopHost(options); !host)
    {
        std::cerr << host.Error() << '\n';
        return 1;
    }
    Zendrik::Tunefurs::Launch();
    Engine::RunDesktop();
}
