/*
 * Runs the driver as a command-line program: options set up the launch, then lines from standard
 * input are executed one by one and answered on standard output. Launch errors go to standard
 * error, apart from the answers.
 */
#include "tools/Driver/Commands.h"
#include "tools/Driver/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    Drive::Options options;
    const auto readNow = [&options](const std::string& text) {
        // Stores the parsed time and tests it in one go, so a text that does not parse ends as a
        // usage error.
        if (!(options.Now = Engine::ParseIso8601(text)))
            throw CLI::ValidationError("--now", "give a local time such as 2027-01-05T10:00:00");
    };

    CLI::App commandLine("Plays Tunefurs without a window or a speaker, under a clock that moves only when told.");
    commandLine.footer("Commands, one a line on standard input, each answered by a line of JSON:\n"
                       "  step SECONDS | hitch SECONDS | tap X Y | touch down|move|up X Y | back | background |\n"
                       "  foreground | steer on|off | play ID | songs | notes | screenshot FILE.png | state | quit");
    Engine::AddHostOptions(commandLine, options);
    // For this check an empty string means valid, and other text is the error shown.
    commandLine.get_option("--data-dir")->required()->check([](const std::string& folder) {
        return folder.empty() ? "give a folder" : "";
    });
    commandLine.add_option("--fps", options.Fps, "Frames a second")->check(CLI::Range(1, 1000));
    commandLine.add_option("--seed", options.Seed, "The seed of all randomness");
    commandLine.add_option_function<std::string>("--now", readNow, "Local time at launch");
    commandLine.add_option("--notch", options.SafeInsetTop, "Pixels taken by a notch")->check(CLI::Range(0, 1000));
    commandLine.add_option("--record", options.RecordFile, "A WAV file for all that is heard")->type_name("FILE");
    // Returns from main on a usage error or a request for help, before a game is launched.
    CLI11_PARSE(commandLine, argc, argv);

    const auto driver = Drive::Driver::Launch(options);
    if (!driver)
    {
        std::cerr << driver.Error() << '\n';
        return 1;
    }
    (*driver)->Hitch(0); // the managers are set up in the first frame, and the first command may ask for them
    // The wish to quit is tested before the next read, so after quit the program ends without
    // waiting for another line. The end of the input ends it too.
    for (std::string line; !Engine::App().WantsToQuit() && std::getline(std::cin, line);)
        std::cout << Drive::Execute(**driver, line) << std::endl;
}
