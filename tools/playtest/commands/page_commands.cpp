/*
 * Lists, opens and inspects the game's pages, and sets the language they are shown in. Page names
 * are found among the resource addresses by their node's classes, and a name may carry a view
 * after a colon. The sweep inspects the pages and then the sample views one after another, and
 * fails once at the end with the problems it gathered.
 */
#include <fmt/format.h>

#include "data/settings/ui_config.h"
#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "framework/language/language_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/coverage.h"
#include "playtest/ui_probe.h"

using namespace Pellix;

namespace Playtest {
namespace {

// A class counts by what it creates: a component is made and cast to the page base. Names that are
// not registered, or have no factory, are passed over.
bool IsPage(const Node& node) {
    return std::ranges::any_of(SplitList(node.Get("class"), ' '), [](std::string_view name) {
        const ComponentType* type = Registry::FindComponent(name);
        return type && type->create && dynamic_cast<PellixUIBasePage*>(type->create().get());
    });
}

std::vector<std::string> PageNames() {
    std::vector<std::string> names = Resources::Addresses();
    std::erase_if(names, [](const std::string& name) { return !IsPage(*Resources::FindNode(name)); });
    return names;
}

const Command listPages("pages", [](Session& session, Arguments&) {
    session.Report(fmt::format(R"({{"pages":["{}"]}})", fmt::join(PageNames(), R"(",")")));
});

const Command openPage("open", [](Session& session, Arguments& arguments) {
    // For Shop:Empty the page is Shop; without a colon find gives npos and substr keeps the whole
    // name. The check uses the page, the opening the full name.
    const std::string name = arguments.Word(), page = name.substr(0, name.find(':'));
    if (std::ranges::count(PageNames(), page) == 0) throw Failure(fmt::format("there is no page \"{}\"", page));
    PageSample::Open(name);
    session.Frame();
});

// The page's problems, and the first error that opening or closing it logs.
std::vector<std::string> Inspect(Session& session, const std::string& name, const std::string& shotFolder) {
    constexpr double kSettleSeconds = 1.2;
    std::vector<std::string> problems;
    // An exception thrown here becomes one more problem in the list, so the sweep can go on to the
    // next page.
    try {
        PageSample::Open(name);
        session.Wait(kSettleSeconds);
        problems = FindUiProblems();
        std::ranges::move(FindSmallTargets(), std::back_inserter(problems));
        if (!shotFolder.empty()) {
            std::string file = name;
            std::ranges::replace(file, ':', '-');
            session.Run(fmt::format("shot {}/{}.png", shotFolder, file));
        }
        // Twice, since some pages open another as they close.
        for (int round = 0; round < 2; ++round) {
            PellixUIManager::CloseAll();
            session.Wait(kSettleSeconds);
        }
        // Puts the main page and its bar back, so that the next page opens over them.
        PellixUIManager::Open(UIConfig::Instance()->MainPage);
        PellixUIManager::Open(UIConfig::Instance()->MainInfoBarPage);
        session.Wait(kSettleSeconds);
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    return problems;
}

// As the settings page's choice does, so that it is stored and the styles that follow the language apply.
const Command language("language", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<DefaultLanguage> chosen = EnumFromName<DefaultLanguage>(name);
    // FollowSystem is in the enum but is refused, since it names no language of its own.
    if (!chosen || *chosen == DefaultLanguage::FollowSystem)
        throw Failure(fmt::format("there is no language \"{}\"; try German or Chinese_Simplified", name));
    LanguageManager::ChangeLanguageTo(*chosen);
    session.Frame();
});

const Command sweep("sweep", [](Session& session, Arguments& arguments) {
    const std::string shotFolder = arguments.Rest();
    std::string report;
    std::vector<std::string> names = PageNames();
    std::ranges::move(PageSample::Views(), std::back_inserter(names));
    for (const std::string& name : names)
        for (const std::string& problem : Inspect(session, name, shotFolder))
            report += fmt::format("\n{}: {}", name, problem);
    if (!report.empty()) throw Failure(report);
});

}  // namespace
}  // namespace Playtest
