// --settings DIR: settings, scene and cinema files, written as under content/, in place of the shipped ones.

#include <fmt/format.h>

#include <map>

#include "content/objects/objects_pack.h"
#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "playtest/command.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

// The content the game was built from.
const fs::path kShippedContent = MATINEE_CONTENT_SOURCE;

// Each given file by the shipped file that it replaces: the same path below the folder, or else the one shipped
// file of that name. A file that matches none is refused, as a misspelt name would otherwise change nothing.
std::map<std::string, fs::path> Replacements(const fs::path& given) {
    std::multimap<std::string, std::string> shippedByName;
    for (const fs::path& file : Files::List(kShippedContent, ".xml")) {
        const std::string path = file.lexically_relative(kShippedContent).generic_string();
        shippedByName.emplace(file.filename().string(), path);
    }
    std::map<std::string, fs::path> replacements;
    for (const fs::path& file : Files::List(given, ".xml")) {
        std::string path = file.lexically_relative(given).generic_string();
        if (!fs::exists(kShippedContent / path) && path.find('/') == path.npos) {
            const auto [first, last] = shippedByName.equal_range(path);
            if (first != last && std::next(first) != last)
                throw Failure(fmt::format("{} could stand for more than one shipped file: give its folders", path));
            if (first != last) path = first->second;
        }
        if (!fs::exists(kShippedContent / path))
            throw Failure(fmt::format("{} stands in for no shipped file: name it as under content/", path));
        if (!replacements.emplace(path, file).second)
            throw Failure(fmt::format("{} is given twice: keep one of them", path));
    }
    return replacements;
}

// Builds the objects as the build does, from the shipped files and the given ones, and mounts them over the shipped.
const BeforeStart givenSettings([](Session& session) {
    const fs::path& given = session.GetOptions().settings;
    if (given.empty()) return;
    if (!fs::is_directory(given)) throw Failure("there is no folder " + given.string());
    if (!fs::is_directory(kShippedContent)) throw Failure("the content is not at " + kShippedContent.string());

    std::map<std::string, fs::path> files = Replacements(given);
    for (const fs::path& file : Files::List(kShippedContent, ".xml"))
        files.try_emplace(file.lexically_relative(kShippedContent).generic_string(), file);
    Expander expander;
    for (const auto& [path, file] : files) expander.AddText(path, Files::Read(file).value_or(""));
    const fs::path mount = session.GetOptions().data / "settings";
    fs::create_directories(mount);
    Content::WriteObjects(expander, mount);
    Resources::Mount(mount);
});

}  // namespace
}  // namespace Playtest
