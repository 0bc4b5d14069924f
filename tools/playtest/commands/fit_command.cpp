#include <fmt/format.h>

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/config/table_manager.h"
#include "engine/assets/resources.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/ui_probe.h"

using namespace Pellix;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// A page may show any one of these, as the player's game has it: each set as it reads in the language at hand.
template <class Row>
std::vector<std::string> Translated(const std::vector<Row>& rows, std::string Row::* term) {
    std::vector<std::string> texts;
    for (const Row& row : rows) texts.push_back(Loc::GetText(row.*term));
    return texts;
}

struct NameSet {
    std::string_view name;
    std::vector<std::string> (*texts)();
};

const std::array kNameSets{
    NameSet{"movies", [] { return Translated(TableManager::TbMovies().DataList(), &MovieData::IdtName); }},
    NameSet{
        "festivals",
        [] { return Translated(TableManager::TbMovieTaskIDT().DataList(), &MovieTaskIDTData::FilmFestivalNameIDT); }},
    NameSet{"districts", [] { return Translated(TableManager::TbDistricts().DataList(), &DistrictData::IDTName); }},
    NameSet{"facilities", [] { return Translated(TableManager::TbFacilities().DataList(), &FacilityData::IDTName); }},
    NameSet{"cinemas", [] { return Translated(TableManager::TbLevels().DataList(), &LevelData::NameIdt); }},
    NameSet{"managers",
            [] { return Translated(TableManager::TbEliteManager().DataList(), &EliteManagerData::NameIdt); }},
    NameSet{"coin-buildings",
            [] { return Translated(TableManager::TbGoldCoinBuilding().DataList(), &GoldCoinBuildingData::IdtName); }},
    // A rival's name is the same in every language.
    NameSet{"rivals",
            [] {
                std::vector<std::string> names;
                for (const RandomName& row : TableManager::TbRandomName().DataList()) names.push_back(row.Name);
                return names;
            }},
};

const NameSet& FindNameSet(std::string_view name) {
    for (const NameSet& set : kNameSets)
        if (set.name == name) return set;
    std::vector<std::string_view> names;
    for (const NameSet& set : kNameSets) names.push_back(set.name);
    throw Failure(fmt::format("there is no set \"{}\"; try {}", name, fmt::join(names, ", ")));
}

// The member that the text shows now, as the longest that it holds: a name may stand inside a line of its own.
std::optional<std::string> ShownMember(const std::string& text, const std::vector<std::string>& members) {
    std::optional<std::string> shown;
    for (const std::string& member : members)
        if (!member.empty() && text.find(member) != text.npos && (!shown || member.size() > shown->size()))
            shown = member;
    return shown;
}

struct Smallest {
    float size = std::numeric_limits<float>::max();
    int characters = 0;
    std::string text, language;
};

constexpr double kSettleSeconds = 1.2;

// Afresh, so that what a page writes as it opens is in the language at hand too.
void Reopen(Session& session, const std::string& page) {
    PellixUIManager::Close(Template(page), true);
    session.Wait(kSettleSeconds);
    PageSample::Open(page);
    session.Wait(kSettleSeconds);
}

// fit PAGE PATH SET: opens the page afresh in every language, puts each member of the set in place of the one that
// every text at PATH on it shows, and fails on any that would overflow, spill or be shown under 18. The page is then
// opened again as it was.
const Command fit("fit", [](Session& session, Arguments& arguments) {
    const std::string page = arguments.Word(), path = page + "/" + arguments.Word();
    const NameSet& set = FindNameSet(arguments.Word());
    if (!Resources::FindNode(page)) throw Failure(fmt::format("there is no page \"{}\"", page));
    const DefaultLanguage before = LanguageManager::SelectedLanguage();
    std::vector<std::string> problems;
    Smallest smallest;
    int tried = 0, texts = 0;
    for (const Enumerator& language : Enumerators<DefaultLanguage>()) {
        if (language.value == ToInt(DefaultLanguage::FollowSystem)) continue;
        LanguageManager::ChangeLanguageTo(DefaultLanguage{language.value});
        Reopen(session, page);
        const std::vector<std::string> members = set.texts();
        std::vector<Ref<Text>> found;
        for (const Ref<GameObject>& node : FindAllVisible(path))
            if (const Ref<Text> text = node->GetComponent<Text>()) found.push_back(text);
        int showing = 0;
        for (const Ref<Text>& text : found) {
            Reveal(text->Object());
            Layout::Flush();
            // A list may hold a row of the player's own among them, which is left as it is.
            const std::string original = text->GetText();
            const std::optional<std::string> member = ShownMember(original, members);
            if (!member) continue;
            ++showing;
            const std::size_t at = original.find(*member);
            for (const std::string& each : members) {
                std::string trial = original;
                text->SetText(trial.replace(at, member->size(), each));
                for (const std::string& problem : FindTextProblems(*text))
                    if (std::string line = fmt::format("{} in {}", problem, language.name);
                        std::ranges::find(problems, line) == problems.end())
                        problems.push_back(std::move(line));
                // Of those shown smallest, the longest.
                const float size = text->FittedSize();
                if (size < smallest.size || (size == smallest.size && text->CharacterCount() > smallest.characters))
                    smallest = {size, text->CharacterCount(), text->PlainText(), std::string(language.name)};
                ++tried;
            }
            text->SetText(original);
        }
        if (showing == 0)
            throw Failure(fmt::format("no text at {} shows one of the {} in {}", path, set.name, language.name));
        texts = showing;
    }
    LanguageManager::ChangeLanguageTo(before);
    Reopen(session, page);
    session.Report(
        Json{{"fit", path},
             {"set", set.name},
             {"texts", texts},
             {"tried", tried},
             {"smallest", {{"size", Rounded(smallest.size)}, {"text", smallest.text}, {"language", smallest.language}}}}
            .dump());
    if (!problems.empty()) throw Failure(fmt::format("{}", fmt::join(problems, "\n")));
});

}  // namespace
}  // namespace Playtest
