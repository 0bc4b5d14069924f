/*
 * Commands that read the game's interface and act on it as a player would. Reading goes through
 * the visible objects, which become a JSON report or are searched by path; acting feeds taps and
 * keys, then usually runs a frame so that the game takes them in. Commands that wait run the
 * session until a condition holds or a limit passes. An unmet expectation is thrown as a Failure
 * with the reason in its text.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/input/input.h"
#include "engine/text/strings.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/lesson_probe.h"
#include "playtest/ui_probe.h"

using namespace Engine;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// Its own text, or else the first below it, as on a button; as it reads, so a no-break space is a space.
std::string TextOf(const GameObject& object) {
    const Text* text = object.Query<Text>();
    if (!text) text = object.GetComponentInChildren<Text>().Get();
    std::string shown = text ? text->PlainText() : "";
    constexpr std::string_view kNoBreak = "\u00A0";
    // In UTF-8 the no-break space is two bytes and its replacement one, so "a", no-break space,
    // "b" shrinks from four bytes to three. The search resumes at the new space, which cannot
    // match again.
    for (std::size_t at = 0; (at = shown.find(kNoBreak, at)) != std::string::npos;)
        shown.replace(at, kNoBreak.size(), " ");
    return shown;
}

// The object must have a RectTransform, which is read without a check.
Json Describe(const Session& session, const GameObject& object, std::string path) {
    const Rect rect = object.Query<RectTransform>()->ScreenRect();
    // Only the corner goes through the script's coordinates; width and height are the engine's,
    // rounded.
    const Vec2 corner = session.ToScript({rect.min.x, rect.max.y});
    // A node without a control counts as enabled, so read "enabled" together with "button".
    const Selectable* control = object.Query<Selectable>();
    // An image that has no sprite gives an empty name, which sets it apart from null.
    const Image* image = object.Query<Image>();
    // Every node has every field, so a check can read one without asking first: null where there is no image.
    return {{"path", std::move(path)},
            {"text", TextOf(object)},
            {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())}},
            {"button", control != nullptr},
            {"enabled", !control || control->Interactable()},
            {"sprite", image ? Json(image->GetSprite() ? image->GetSprite().Name() : "") : Json()},
            {"fill", image ? Json(Rounded(image->FillAmount())) : Json()}};
}

bool IsReported(const GameObject& object) {
    return object.Query<Text>() || object.Query<Selectable>() || object.Query<Image>();
}

// Adds the object before its children, depth first, whether or not they show.
void CollectAll(GameObject& object, std::vector<Ref<GameObject>>& found) {
    found.emplace_back(&object);
    for (const auto& child : object.ChildSpan()) CollectAll(*child, found);
}

// With "all", what is switched off or faded out as well, marked so.
const Command ui("ui", [](Session& session, Arguments& arguments) {
    const std::string scope = arguments.Rest();
    if (!scope.empty() && scope != "all") throw Failure("ui takes nothing, or \"all\"");
    const bool isAll = scope == "all";
    Json report{{"open", Json::array()}, {"nodes", Json::array()}, {"problems", FindUiProblems()}};
    for (const auto& page : PellixQuenby::PellixUIManager::OpenPages()) report["open"].push_back(page->Name());
    const std::vector<Ref<GameObject>> visible = VisibleObjects();
    std::set<const GameObject*> shown;
    for (const Ref<GameObject>& object : visible) shown.insert(object.Get());
    std::vector<Ref<GameObject>> listed = visible;
    if (isAll) {
        listed.clear();
        // Only root canvases start a walk: a nested one is reached through its parents and would
        // otherwise be listed twice.
        for (const Canvas* canvas : Canvas::Live())
            if (canvas->IsRoot()) CollectAll(canvas->Object(), listed);
    }
    for (const Ref<GameObject>& object : listed) {
        if (!IsReported(*object)) continue;
        const bool isShown = shown.contains(object.Get());
        // Paths are worked out among the visible objects in both modes, so a visible node keeps
        // the same path with "all".
        Json node = Describe(session, *object, PathAmong(visible, *object));
        if (!isShown) node["inactive"] = true;
        report["nodes"].push_back(std::move(node));
    }
    report["lesson"] = LessonReport(session);
    session.Report(report.dump());
});

const Command expectNoProblems("expect-no-problems", [](Session&, Arguments&) {
    if (const auto problems = FindUiProblems(); !problems.empty())
        throw Failure(fmt::to_string(fmt::join(problems, "\n")));
});

// until PATH [enabled] [S]
const Command until("until", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    // Whatever follows the path and is not a number must be the word "enabled": "until Shop 5"
    // sets only the limit, "until Shop enabled" keeps the default of 10.
    const bool enabled = !arguments.IsEmpty() && !arguments.NextIsNumber();
    if (enabled && arguments.Word() != "enabled") throw Failure("until PATH [enabled] [S]");
    WaitFor(session, path, arguments.Number(10), enabled);
});

const Command gone("gone", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    // A path that never showed meets the condition too.
    if (!session.RunUntil([&] { return !FindVisible(path); }, arguments.Number(2)))
        throw Failure(path + " still shows");
});

const Command tap("tap", [](Session& session, Arguments& arguments) {
    if (arguments.NextIsNumber()) return session.Tap(session.ToEngine(arguments.Point()));
    constexpr std::string_view kDistrict = "district:";
    const std::string target = arguments.Word();
    // "district:3" is handed on as "tap-district 3".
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
    // The declarators run in order, so the first word is the path and what remains is the wanted
    // text.
    const std::string path = arguments.Word(), wanted = arguments.Rest();
    const Ref<GameObject> node = FindVisible(path);
    if (!node) throw Failure(path + " is not showing");
    // Spaces around the shown text do not count, though the message quotes them.
    if (const std::string shown = TextOf(*node); Trim(shown) != wanted)
        throw Failure(fmt::format("{} shows \"{}\", not \"{}\"", PathOf(*node), shown, wanted));
});

const Command type("type", [](Session& session, Arguments& arguments) {
    Input::FeedText(arguments.Rest());
    session.Frame();
});

const Command erase("erase", [](Session& session, Arguments& arguments) {
    // A fraction is cut off, so 2.7 erases twice; zero or less does nothing. Each key press gets a
    // frame of its own.
    for (int count = TruncToInt(arguments.Number(1)); count > 0; --count) {
        Input::FeedKey(Input::Key::Backspace);
        session.Frame();
    }
});

}  // namespace
}  // namespace Playtest
