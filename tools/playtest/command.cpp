/*
 * Keeps the registries of the playtest commands, start hooks and page samples, and runs script
 * lines against them. Objects at namespace scope enter themselves before main; Command::Run later
 * strips a line's comment, looks up its first word and hands the remaining text to the function
 * found. Arguments consumes that text from the front, and whatever the function leaves over fails
 * the line.
 */
#include "playtest/command.h"

#include <fmt/format.h>

#include <map>

#include "engine/text/strings.h"
#include "framework/ui/ui_manager.h"

using namespace Engine;

namespace Playtest {
namespace {

// Filled by static initialisers, so made on first use.
template <class Table>
Table& Registered() {
    // A local static exists by the first call, whichever source file's initialisers run first. The
    // maps hold views of the names, so a name must live as long as the program, as a literal does.
    static Table table;
    return table;
}

using Commands = std::map<std::string_view, Command::Function>;
using Hooks = std::vector<void (*)(Session&)>;
using Samples = std::map<std::string_view, void (*)()>;

double NumberIn(std::string_view word) {
    const std::optional<double> number = ToNumber<double>(word.starts_with('+') ? word.substr(1) : word);
    if (!number) throw Failure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

}  // namespace

// Holds a view, so the text must outlive this object. The rest is kept trimmed at all times, which
// lets IsEmpty be a plain check and Word start at once.
Arguments::Arguments(std::string_view text) : rest(Trim(text)) {}

bool Arguments::NextIsNumber() const { return ToNumber<double>(rest.substr(0, rest.find(' '))).has_value(); }

std::string Arguments::Word() {
    if (rest.empty()) throw Failure("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number() { return NumberIn(Word()); }

// The sign holds for the whole sum: "-1h30m" is -(3600 + 1800) = -5400.
double Arguments::Duration() {
    static const std::map<char, double> kUnits = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Word();
    std::string_view rest = word;
    const double sign = rest.starts_with('-') ? -1 : 1;
    if (rest.starts_with('-') || rest.starts_with('+')) rest.remove_prefix(1);
    // A sum of parts, each a number and its unit, as in "1h30m".
    double seconds = 0;
    do {
        const size_t end = rest.find_first_not_of("0123456789.");
        // A number at the very end has no unit to look up, so "90" fails just as "h" does.
        const auto unit = end == rest.npos ? kUnits.end() : kUnits.find(rest[end]);
        if (end == 0 || unit == kUnits.end())
            throw Failure(fmt::format("\"{}\" needs a unit after each number: s, m, h or d", word));
        seconds += NumberIn(rest.substr(0, end)) * unit->second;
        rest.remove_prefix(end + 1);
    } while (!rest.empty());
    return sign * seconds;
}

// Braces guarantee that the first number is read before the second; parentheses would not.
Vec2 Arguments::Point() { return Vec2{Number(), Number()}; }
// Empties the arguments, so a command that takes the rest passes the check for leftovers in Run.
std::string Arguments::Rest() { return std::string(std::exchange(rest, {})); }

Command::Command(std::string_view name, Function run) { Registered<Commands>()[name] = run; }

std::string_view Command::WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        isQuoted ^= line[at] == '"';
        // A # inside quotes or within a word, as in "a#b", is part of the text.
        if (line[at] == '#' && !isQuoted && (at == 0 || line[at - 1] == ' ')) return line.substr(0, at);
    }
    return line;
}

void Command::Run(Session& session, std::string_view line) {
    Arguments arguments(WithoutComment(line));
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    const auto command = Registered<Commands>().find(name);
    if (command == Registered<Commands>().end()) throw Failure(fmt::format("unknown command \"{}\"", name));
    command->second(session, arguments);
    // Checked only after the command has run, so its effects stand even when the line fails.
    if (!arguments.IsEmpty()) throw Failure(fmt::format("unexpected \"{}\"", arguments.Rest()));
}

BeforeStart::BeforeStart(void (*run)(Session&)) { Registered<Hooks>().push_back(run); }

void BeforeStart::RunAll(Session& session) {
    for (const auto run : Registered<Hooks>()) run(session);
}

PageSample::PageSample(std::string_view page, void (*open)()) { Registered<Samples>()[page] = open; }

// A registered sample goes first. Only a plain page name falls back to opening by template, since
// a view needs its own function.
void PageSample::Open(const std::string& page) {
    const auto sample = Registered<Samples>().find(page);
    if (sample != Registered<Samples>().end())
        sample->second();
    else if (page.find(':') != page.npos)
        throw Failure(fmt::format("there is no view \"{}\"", page));
    else
        PellixQuenby::PellixUIManager::Open(Template(page), true);
}

std::vector<std::string> PageSample::Views() {
    std::vector<std::string> views;
    for (const auto& [name, open] : Registered<Samples>())
        if (name.find(':') != name.npos) views.emplace_back(name);
    return views;
}

}  // namespace Playtest
