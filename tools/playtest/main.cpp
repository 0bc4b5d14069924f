/*
 * Reads a script, merges the options on its first line with those of the command line, and plays
 * it line by line in a Session, printing what each command returns. A restart or crash replaces
 * the process with a new run of the same program, which finds the script and, by default, the
 * player's data in a shared scratch folder. The new run reads the script from the top but skips
 * what was already played, except for the lasting commands.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/assets/files.h"
#include "engine/assets/parse.h"
#include "engine/text/strings.h"
#include "engine/time/date_time.h"
#include "playtest/command.h"

using namespace Engine;

namespace Playtest {
namespace {

// A script may open with the options that it is meant to run under.
constexpr std::string_view kOptionsMark = "# options:";
// Commands that hold "from now on", and so are given again after a restart.
constexpr std::string_view kLastingCommands[] = {"allow-errors", "service"};

struct Invocation {
    Options options;
    std::string script;
    // Handed from one process to the next by `restart` and `crash`.
    std::filesystem::path scratch;
    // Script lines count from 1, so 0 skips nothing.
    int firstLine = 0;
};

void Describe(CLI::App& app, Invocation& run) {
    Options& options = run.options;
    // Repeated options are expected: script options come before the command line's, and each
    // restart appends its own. The last one wins. This default reaches only options added after
    // it, so it stays first.
    app.option_defaults()->take_last();
    app.add_option("SCRIPT", run.script, "One command a line; - reads standard input")->required();
    app.add_option("--data", options.data, "The player's data folder (default: a temporary one)");
    app.add_option("--seed", options.seed)->capture_default_str();
    app.add_option("--now", options.now, "The device's local time at start")->capture_default_str();
    app.add_option("--step", options.step, "A frame's length in seconds (default: 1/60)")->check(CLI::PositiveNumber);
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& size) { Parse(ReplaceAll(size, "x", " "), options.size); },
        "WxH (default: 720x1280)");
    app.add_option("--language", options.language, "The device's language")->capture_default_str();
    app.add_option("--record", options.record, "Store this file's text as the save first")->check(CLI::ExistingFile);
    app.add_option("--tables", options.tables, "Read the table files found here instead")
        ->check(CLI::ExistingDirectory);
    app.add_option("--settings", options.settings,
                   "Read the settings, scene and cinema files found here instead, named as under content/")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--skip-tutorial", options.skipTutorial, "Mark every tutorial phase complete");
    app.add_flag("--debug", options.debug, "Run as a debug build");
    // An empty group keeps these two out of the help text.
    app.add_option("--scratch", run.scratch)->group("");
    app.add_option("--first-line", run.firstLine)->group("");
}

// Plays a script line by line, through as many processes as it asks for.
class Player {
public:
    Player(Invocation invocation, std::string text, std::vector<std::string> switches)
        : run(std::move(invocation)), text(std::move(text)), switches(std::move(switches)) {
        // An empty scratch marks the first process, which makes the folder. A later one drops the
        // record, since storing it again would overwrite the save that the earlier process left.
        if (run.scratch.empty())
            run.scratch = MakeTemporaryFolder();
        else
            run.options.record.clear();
        if (run.options.data.empty()) run.options.data = run.scratch / "data";
    }
    // Runs in the last process only, because a successful execv skips it and so leaves the folder
    // to the successor.
    ~Player() { RemoveTemporaryFolder(run.scratch); }

    void Play() {
        Session session(run.options);
        std::istringstream lines(text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                PlayLine(session, line, number);
            } catch (const std::exception& error) {
                throw Failure(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
            }
        }
        session.Quit();
    }

private:
    void PlayLine(Session& session, const std::string& line, int number) {
        Arguments arguments(Command::WithoutComment(line));
        const std::string name = arguments.IsEmpty() ? "" : arguments.Word();
        if (number < run.firstLine && std::ranges::count(kLastingCommands, name) == 0) return;
        if (name == "restart" || name == "crash") {
            const DateTime next = DateTime::UtcNow().AddSeconds(arguments.IsEmpty() ? 0 : arguments.Duration());
            // A crash skips Quit, which is its only difference from a restart.
            if (name == "restart") session.Quit();
            StartAnew(next, number + 1);
        }
        // Flushed at once, as execv would discard output still in the buffer.
        std::cout << session.Run(line) << std::flush;
    }

    // Replacing the process is as sudden as a crash: no destructor runs and nothing is flushed.
    [[noreturn]] void StartAnew(DateTime now, int firstLine) {
        // Standard input cannot be read a second time, so the next process takes the script from
        // here.
        Files::Write(run.scratch / "script", text);
        switches.insert(switches.end(),
                        {"--scratch", run.scratch, "--now", now.ToString(), "--first-line", std::to_string(firstLine)});
        // These pointers lead into the strings of switches, which must not change before execv.
        std::vector<char*> argv;
        for (std::string& word : switches) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails.
        throw Failure("cannot start anew");
    }

    Invocation run;
    std::string text;
    std::vector<std::string> switches;
};

std::string ReadScript(const Invocation& run) {
    if (run.scratch.empty() && run.script == "-") return {std::istreambuf_iterator(std::cin), {}};
    const std::filesystem::path file = run.scratch.empty() ? std::filesystem::path(run.script) : run.scratch / "script";
    if (std::optional<std::string> text = Files::Read(file)) return *text;
    throw Failure("cannot read " + file.string());
}

// The script's own options come first, so that the command line's win.
void ParseWithScriptOptions(CLI::App& app, std::string_view script, const std::vector<std::string>& switches) {
    // Only a mark at the very start of the script counts, and its options end with that line.
    if (!script.starts_with(kOptionsMark)) return;
    // CLI11 takes this vector from the back, so both lists go in reversed, and the program's name
    // is left out. With --seed 5 in the script and --seed 7 on the command line, 5 is parsed first
    // and 7 wins.
    std::vector<std::string> words(switches.rbegin(), switches.rend() - 1);
    const auto own = SplitList(script.substr(0, script.find('\n')).substr(kOptionsMark.size()), ' ');
    words.insert(words.end(), own.rbegin(), own.rend());
    app.parse(words);
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    using namespace Playtest;
    CLI::App app("Plays Matinee from a script, on a simulated clock. docs/playtest.md lists the commands.");
    try {
        Invocation run;
        Describe(app, run);
        // This first parse is needed to learn which script to read; the script's own options may
        // then call for a second.
        app.parse(argc, argv);
        const std::vector<std::string> switches(argv, argv + argc);
        const std::string script = ReadScript(run);
        ParseWithScriptOptions(app, script, switches);
        Player(run, script, switches).Play();
        // Help requests arrive here as well, and exit prints the text and picks the code. It must
        // stand before the general handler, which would catch these errors too.
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
