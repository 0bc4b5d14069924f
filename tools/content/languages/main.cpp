/*
 * Merges the JSON files of each language into one file for the game, after comparing every term
 * with its English counterpart. CompileLanguages first rejects folders that match no language,
 * then reads English, then reads, checks and writes one language after another. Each term keeps
 * the place where it was defined, so that Fail can point there. The first problem throws and ends
 * the step, and languages written before it stay in the output folder.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "content/common/step.h"
#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "engine/localisation/localisation.h"
#include "engine/text/format.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Placeholders tries the argument indices 0 to 3, so raise this before a text uses a fifth
// argument.
constexpr int kMostArguments = 4;

struct Term {
    std::string text;
    std::string place;  // file:line
};
using Terms = std::map<std::string, Term>;

[[noreturn]] void Fail(const std::string& place, const std::string& message) {
    throw ContentError(place + ": " + message);
}

// The set sorts the paths, since a directory iterator promises no order. A folder that does not
// exist counts as empty.
std::set<fs::path> Entries(const fs::path& folder) {
    if (!fs::exists(folder)) return {};
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

std::string PlaceOf(const fs::path& file, std::string_view source, const std::string& term) {
    const std::string_view before = source.substr(0, source.find('"' + term + '"'));
    return fmt::format("{}:{}", file.string(), std::ranges::count(before, '\n') + 1);
}

void ReadFile(const fs::path& file, Terms& terms) {
    std::ifstream stream(file);
    const std::string source{std::istreambuf_iterator<char>(stream), {}};
    // Keys are taken as the parser meets them: afterwards it remembers only the last of two that are alike.
    const auto onToken = [&](int, nlohmann::json::parse_event_t event, const nlohmann::json& token) {
        if (event != nlohmann::json::parse_event_t::key) return true;
        const std::string name = token;
        // The text stays empty here, because the parser has met only the key. It is filled in once
        // the whole file is parsed.
        const auto [entry, isNew] = terms.try_emplace(name, Term{"", PlaceOf(file, source, name)});
        if (!isNew) Fail(PlaceOf(file, source, name), name + " is also defined at " + entry->second.place);
        return true;
    };
    try {
        // The conversion to a map of strings throws on a number, list or nested object, so a file
        // has to be one flat object.
        for (const auto& [name, text] :
             nlohmann::json::parse(source, onToken).get<std::map<std::string, std::string>>())
            terms[name].text = text;
    } catch (const nlohmann::json::exception& error) {
        Fail(file.string(), error.what());
    }
}

Terms ReadLanguage(const fs::path& folder) {
    Terms terms;
    for (const fs::path& file : Entries(folder))
        if (file.extension() == ".json") ReadFile(file, terms);
    return terms;
}

// Which arguments a text uses, found by filling it in with marks.
std::set<int> Placeholders(const Term& term) {
    // The control character keeps a mark apart from digits that the text itself contains.
    const auto mark = [](int index) { return fmt::format("\x01{}", index); };
    std::vector<FormatArg> marks;
    for (int i = 0; i < kMostArguments; ++i) marks.emplace_back(mark(i));
    std::set<int> used;
    try {
        const std::string filled = FormatList(term.text, marks);
        for (int i = 0; i < kMostArguments; ++i)
            if (filled.find(mark(i)) != std::string::npos) used.insert(i);
    } catch (const FormatError& error) {
        Fail(term.place, error.what());
    }
    return used;
}

// Its markup, which links, colours and pictures hang on. Where a line breaks is each language's own affair.
std::multiset<std::string> Tags(const Term& term) {
    static const std::regex kTag("<[^>]*>");
    // A multiset, so that repeats count: two equal tags in one language and one in the other is a
    // difference. Order is not compared.
    std::multiset<std::string> tags;
    for (auto found = std::sregex_iterator(term.text.begin(), term.text.end(), kTag); found != std::sregex_iterator();
         ++found)
        if (found->str() != "<br>") tags.insert(found->str());
    return tags;
}

// Works in one direction only: a term that a translation lacks passes. English is also checked
// against itself, which still catches empty texts and faulty formats.
void Check(const Terms& terms, const Terms& english) {
    for (const auto& [name, term] : terms) {
        if (term.text.empty()) Fail(term.place, name + " is empty");
        if (!english.contains(name)) Fail(term.place, name + " is not an English term");
        if (Placeholders(term) != Placeholders(english.at(name)))
            Fail(term.place, name + " has other placeholders than in English");
        if (Tags(term) != Tags(english.at(name))) Fail(term.place, name + " has other markup than in English");
    }
}

// Joins each language's files, one for each feature, into the one that the game loads.
void CompileLanguages(const Content::Folders& folders) {
    const fs::path source = folders.source / "languages";
    for (const fs::path& folder : Entries(source)) {
        const Localisation::Language* language = Localisation::BestMatch(folder.filename().string());
        // BestMatch may settle for a language that is merely close, so the folder's name has to
        // equal the one found.
        if (!language || language->name != folder.filename()) Fail(folder.string(), "the game has no such language");
    }
    const Terms english = ReadLanguage(source / Localisation::kFallbackLanguage);
    for (const Localisation::Language& language : Localisation::Languages()) {
        const Terms terms = ReadLanguage(source / language.name);
        Check(terms, english);
        // Starts as an object so that a language without terms is written as {} and not as null.
        nlohmann::json joined = nlohmann::json::object();
        for (const auto& [name, term] : terms) joined[name] = term.text;
        Files::Write(folders.output / "languages" / fmt::format("{}.json", language.name), joined.dump());
    }
}

}  // namespace

int main(int argc, char** argv) { return Content::RunStep(argc, argv, CompileLanguages); }
