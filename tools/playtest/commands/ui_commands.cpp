#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/text/strings.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/ui_probe.h"

using namespace Engine;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// Its own text, or else the first below it, as on a button.
std::string TextOf(const GameObject& object) {
    const Ref<Text> text = object.GetComponentInChildren<Text>();
    return text ? text->PlainText() : "";
}

Json Describe(const Session& session, const GameObject& object) {
    const Rect rect = object.Query<RectTransform>()->ScreenRect();
    const Vec2 corner = session.Flip({rect.min.x, rect.max.y});
    const Selectable* control = object.Query<Selectable>();
    return {{"path", object.Path()},
            {"text", TextOf(object)},
            {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())}},
            {"button", control != nullptr},
            {"enabled", !control || control->Interactable()}};
}

const Command ui("ui", [](Session& session, Arguments&) {
    Json report{{"open", Json::array()}, {"nodes", Json::array()}, {"problems", FindUiProblems()}};
    for (const auto& page : PellixQuenby::PellixUIManager::OpenPages()) report["open"].push_back(page->Name());
    for (const Ref<GameObject>& object : VisibleObjects())
        if (object->Query<Text>() || object->Query<Selectable>()) report["nodes"].push_back(Describe(session, *object));
    session.Report(report.dump());
});

const Command expectNoProblems("expect-no-problems", [](Session&, Arguments&) {
    if (const auto problems = FindUiProblems(); !problems.empty())
        throw Failure(fmt::to_string(fmt::join(problems, "\n")));
});

const Command until("until", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    WaitFor(session, path, arguments.Number(10));
});

const Command gone("gone", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    if (!session.RunUntil([&] { return !FindVisible(path); }, arguments.Number(2)))
        throw Failure(path + " still shows");
});

const Command tap("tap", [](Session& session, Arguments& arguments) {
    if (arguments.NextIsNumber()) return session.Tap(session.Flip(arguments.Point()));
    constexpr std::string_view kDistrict = "district:";
    const std::string target = arguments.Word();
    if (target.starts_with(kDistrict))
        session.Run("tap-district " + target.substr(kDistrict.size()));
    else
        TapNode(session, target);
});

const Command reveal("reveal", [](Session& session, Arguments& arguments) {
    Reveal(*WaitFor(session, arguments.Word()));
    session.Frame();
});

const Command expect("expect", [](Session&, Arguments& arguments) {
    const std::string path = arguments.Word(), wanted = arguments.Rest();
    const Ref<GameObject> node = FindVisible(path);
    if (!node) throw Failure(path + " is not showing");
    if (const std::string shown = TextOf(*node); Trim(shown) != wanted)
        throw Failure(fmt::format("{} shows \"{}\", not \"{}\"", node->Path(), shown, wanted));
});

const Command type("type", [](Session& session, Arguments& arguments) {
    Input::FeedText(arguments.Rest());
    session.Frame();
});

const Command erase("erase", [](Session& session, Arguments& arguments) {
    for (int count = TruncToInt(arguments.Number(1)); count > 0; --count) {
        Input::FeedKey(Input::Key::Backspace);
        session.Frame();
    }
});

}  // namespace
}  // namespace Playtest
