#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "playtest/session.h"

namespace Playtest {

// What follows a command's name on its line. Asking for what is not there is a Failure, and so is leaving any over.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return rest.empty(); }
    bool NextIsNumber() const;
    std::string Word();
    double Number();
    double Number(double fallback) { return IsEmpty() ? fallback : Number(); }
    // "+2h", "-30m", "90s", "1d" or a sum such as "+1h30m", in seconds.
    double Duration();
    // Two numbers.
    Engine::Vec2 Point();
    // All that is left, which may be nothing.
    std::string Rest();

private:
    std::string_view rest;
};

// A figure as the reports give it, to three decimals.
inline double Rounded(double value) { return std::round(value * 1000) / 1000; }

// These register themselves by being defined at namespace scope:
//     const Command wait("wait", [](Session& session, Arguments& arguments) { session.Wait(arguments.Number()); });
struct Command {
    using Function = void (*)(Session&, Arguments&);
    Command(std::string_view name, Function run);
    // Runs one line, comment and all.
    static void Run(Session& session, std::string_view line);
    static std::string_view WithoutComment(std::string_view line);
};

// Runs when the stores are open and the content is mounted, before the first scene is loaded.
struct BeforeStart {
    explicit BeforeStart(void (*run)(Session&));
    static void RunAll(Session& session);
};

// How `open NAME` opens a page that needs arguments. A name such as "CollectPage:items" is a view: the page opened
// on a part of it that a fresh open does not show.
struct PageSample {
    PageSample(std::string_view page, void (*open)());
    static void Open(const std::string& page);
    static std::vector<std::string> Views();
};

}  // namespace Playtest
