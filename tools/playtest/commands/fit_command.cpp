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
#include "progression/tasks/task_manager.h"
#include "simulation/game/current.h"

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

// As many letters as the rename field takes.
int NameLimit(const Node& node) {
    if (const std::string* limit = node.Find("characterLimit")) return std::stoi(*limit);
    for (const NodePtr& child : node.children)
        if (const int limit = NameLimit(*child)) return limit;
    return 0;
}

// The player's cinema as it is called now, and the widest names that the player may give it, in each script.
std::vector<std::string> PlayerNames() {
    const NodePtr page = Resources::FindNode("ChangeNamePop");
    const int limit = page ? NameLimit(*page) : 0;
    if (limit == 0) throw Failure("the rename field on ChangeNamePop has no characterLimit");
    std::vector<std::string> names{SaveRecord().cinemaName};
    for (const std::string_view letter : {"W", "M", "Ш", "Щ", "國", "뷁", "ム"}) {
        std::string name;
        for (int i = 0; i < limit; ++i) name += letter;
        names.push_back(std::move(name));
    }
    return names;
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
    NameSet{"movie-descriptions", [] { return Translated(TableManager::TbMovies().DataList(), &MovieData::IdtDesc); }},
    NameSet{"masteries",
            [] { return Translated(TableManager::TbMovieElite().DataList(), &MovieEliteData::IdtTypeName); }},
    NameSet{"districts", [] { return Translated(TableManager::TbDistricts().DataList(), &DistrictData::IDTName); }},
    NameSet{"facilities", [] { return Translated(TableManager::TbFacilities().DataList(), &FacilityData::IDTName); }},
    NameSet{"facility-descriptions",
            [] { return Translated(TableManager::TbFacilities().DataList(), &FacilityData::IDTDesc); }},
    NameSet{"cinemas", [] { return Translated(TableManager::TbLevels().DataList(), &LevelData::NameIdt); }},
    NameSet{"managers",
            [] { return Translated(TableManager::TbEliteManager().DataList(), &EliteManagerData::NameIdt); }},
    NameSet{"coin-building-descriptions",
            [] { return Translated(TableManager::TbGoldCoinBuilding().DataList(), &GoldCoinBuildingData::IdtDesc); }},
    NameSet{"collection-items",
            [] { return Translated(TableManager::TbCollection().DataList(), &CollectionData::NameIdt); }},
    // What an elite manager's or a collection item's buff does, as its cell tells it.
    NameSet{"buffs",
            [] {
                std::vector<std::string> texts =
                    Translated(TableManager::TbEliteManager().DataList(), &EliteManagerData::BuffDescIdt);
                std::ranges::move(Translated(TableManager::TbCollection().DataList(), &CollectionData::BuffDescIdt),
                                  std::back_inserter(texts));
                return texts;
            }},
    NameSet{"coin-buildings",
            [] { return Translated(TableManager::TbGoldCoinBuilding().DataList(), &GoldCoinBuildingData::IdtName); }},
    // Every task of every cinema, the video tasks too, as its cinema words it.
    NameSet{"tasks",
            [] {
                std::vector<std::string> texts;
                for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
                    for (const TaskData* task : cinema.TaskList())
                        texts.push_back(PellixTaskManager::TaskDesc(*task, cinema));
                    for (const AdTaskData* task : cinema.AdTaskList())
                        texts.push_back(PellixTaskManager::AdTaskDesc(*task));
                }
                return texts;
            }},
    // A rival's name is the same in every language. The chart ranks the player's cinema among them.
    NameSet{"rivals",
            [] {
                std::vector<std::string> names;
                for (const RandomName& row : TableManager::TbRandomName().DataList()) names.push_back(row.Name);
                std::ranges::move(PlayerNames(), std::back_inserter(names));
                return names;
            }},
    NameSet{"player-names", &PlayerNames},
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
void Reopen(Session& session, const std::string& page, const std::string& view) {
    PellixUIManager::Close(Template(page), true);
    session.Wait(kSettleSeconds);
    PageSample::Open(view);
    session.Wait(kSettleSeconds);
}

// fit PAGE[:VIEW] PATH SET: opens the page (or its view) afresh in every language, puts each member of the set in
// place of the one that every text at PATH on it shows, and fails on any that would overflow, spill or be shown under
// 18. The page is then opened again as it was.
const Command fit("fit", [](Session& session, Arguments& arguments) {
    const std::string view = arguments.Word(), page = view.substr(0, view.find(':'));
    const std::string path = page + "/" + arguments.Word();
    const NameSet& set = FindNameSet(arguments.Word());
    if (!Resources::FindNode(page)) throw Failure(fmt::format("there is no page \"{}\"", page));
    const DefaultLanguage before = LanguageManager::SelectedLanguage();
    std::vector<std::string> problems;
    Smallest smallest;
    int tried = 0, texts = 0;
    for (const Enumerator& language : Enumerators<DefaultLanguage>()) {
        if (language.value == ToInt(DefaultLanguage::FollowSystem)) continue;
        LanguageManager::ChangeLanguageTo(DefaultLanguage{language.value});
        Reopen(session, page, view);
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
    Reopen(session, page, view);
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
