/*
 * Finds what shows on the screen, names it by paths, works out where a tap would reach it, and
 * lists problems in texts and layout. Searches start from VisibleObjects, which flushes the layout
 * and walks the root canvases; FindAllAmong matches paths against that list, and PathAmong writes
 * them, with an index where several objects match. TapNode waits for a path to show with its input
 * on, looks for a point where the tap would arrive, and sends it through the session.
 */
#include "playtest/ui_probe.h"

#include <fmt/format.h>

#include <regex>

#include "engine/core/device.h"
#include "engine/localisation/localisation.h"
#include "engine/text/strings.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/coverage.h"
#include "playtest/session.h"

using namespace Engine;

namespace Playtest {
namespace {

using Objects = std::vector<Ref<GameObject>>;

constexpr double kSettleSeconds = 1.5;  // For whatever is still sliding into place.
constexpr float kAllowedSpill = 4;
constexpr float kSmallestText = 18;  // In the units of a 720-wide screen.

// A hidden object ends the walk there, so nothing below it is listed, whatever its own state.
// Parents come before their children, and this order decides which match an index in a path means.
void CollectVisible(GameObject& object, Objects& found) {
    const Canvas* canvas = object.Query<Canvas>();
    const CanvasGroup* group = object.Query<CanvasGroup>();
    if (!object.IsActiveSelf() || object.LocalScale().y == 0) return;
    if ((canvas && !canvas->IsEnabled()) || (group && group->Alpha() <= 0)) return;
    found.emplace_back(&object);
    for (const auto& child : object.ChildSpan()) CollectVisible(*child, found);
}

// The part of it that neither a mask nor the screen's edge cuts off.
Rect ShowingRect(GameObject& object) {
    RectTransform* rect = object.Query<RectTransform>();
    if (!rect) return {};
    Rect showing = rect->ScreenRect().Intersection({{0, 0}, Vec2(Device::Current().screenSize)});
    for (Ref<GameObject> each = &object; each; each = each->Parent()) {
        if (auto* mask = each->Query<RectMask>()) showing = showing.Intersection(mask->GetRect().ScreenRect());
        // The break comes after this object's own mask has cut: a canvas with its own sorting is
        // not clipped by the masks above it.
        if (auto* canvas = each->Query<Canvas>(); canvas && canvas->OverrideSorting()) break;
    }
    return showing;
}

// A guide's mask passes on the taps in its hole.
Ref<GameObject> Receiver(Vec2 point) {
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(point)) {
        const Image* image = hit->Query<Image>();
        if (!image || !image->GetHole() || image->GetColor().a == 0) return hit;
        const Vec2 fromHole = image->GetRect().ScreenToLocal(point) - image->GetHole()->center;
        // The distance is above 0 outside the hole. In a square hole 100 wide without rounding, a
        // point 20 beside the centre lies inside and the next hit is tried, while one 60 beside it
        // stays with the mask.
        if (RoundedBoxDistance(fromHole, image->GetHole()->halfSize, Vec4(image->GetHole()->cornerRadius)) > 0)
            return hit;
    }
    return {};
}

// A target that does not handle clicks itself, such as a label in a button, is reached by any hit
// within it. Otherwise the hit must lead to the same handler, so a separate button lying inside
// the target does not count as the target.
bool Reaches(const Ref<GameObject>& hit, GameObject& target) {
    if (!hit) return false;
    const Ref<GameObject> handler = EventSystem::FindHandler<ClickHandler>(&target);
    if (handler.Get() != &target && hit->IsWithin(target)) return true;
    return handler && EventSystem::FindHandler<ClickHandler>(hit) == handler;
}

bool SpillsFromItsLine(RectTransform& rect) {
    const Ref<GameObject> parent = rect.Object().Parent();
    const LayoutGroup* group = parent ? parent->Query<LayoutGroup>() : nullptr;
    if (!group || group->Rules().flow == Flow::Stack || rect.GetPlacement().anchor) return false;
    // The anchored offset is taken out, so an object shifted from its place, say in mid-slide, is
    // judged by that place.
    const Vec2 slot = Vec2(rect.Object().LocalPosition()) - rect.AnchoredPosition();
    const Rect own = rect.LaidOutRect(), room = group->GetRect().LaidOutRect();
    // A positive part lies outside the group. In a room from 0 to 300, an object from 10 to 306
    // spills by 6, above the allowed 4; one that ends at 303 passes.
    const Vec2 spill = glm::max(room.min - (own.min + slot), own.max + slot - room.max);
    const Edges& margin = rect.GetPlacement().margin;
    const bool overlapsOnPurpose = std::min({margin.min.x, margin.min.y, margin.max.x, margin.max.y}) < 0;
    return !overlapsOnPurpose && std::max(spill.x, spill.y) > kAllowedSpill;
}

// Signs over the city shrink and grow with the camera: the look's least size is for pages.
bool InTheCity(GameObject& object) {
    for (Ref<GameObject> each = &object; each; each = each->Parent())
        if (const Canvas* canvas = each->Query<Canvas>(); canvas && canvas->IsWorldSpace()) return true;
    return false;
}

void InspectText(Text& text, PathNamer& pathOf, std::vector<std::string>& problems) {
    // Matches a brace followed by a digit, as in {0} or {1:N0}, but not {name}.
    static const std::regex kPlaceholder(R"(\{\d[^}]*\})");
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("{}: {} (\"{}\")", pathOf(text.Object()), what, text.PlainText()));
    };
    if (!text.Term().empty() && !Localisation::Has(text.Term())) report("there is no term " + text.Term());
    if (text.Overflows()) report("the text overflows its box");
    // The slack of 0.05 keeps the message sensible: a size of 17.96 would be printed as 18.0, so
    // it passes, while 17.9 is reported.
    if (!InTheCity(text.Object()) && !text.GetText().empty() && text.FittedSize() < kSmallestText - 0.05f)
        report(fmt::format("it is shown at {:.1f}, smaller than {}", text.FittedSize(), kSmallestText));
    if (text.HasMissingGlyph()) report("no font has one of its characters");
    if (text.Style().richText && std::regex_search(text.GetText(), kPlaceholder)) report("a placeholder is unfilled");
}

}  // namespace

Objects VisibleObjects() {
    Layout::Flush();
    Objects found;
    // Canvases inside others are reached by the walk from their root; starting from them too would
    // list their objects twice.
    for (const Canvas* canvas : Canvas::Live())
        if (canvas->IsRoot()) CollectVisible(canvas->Object(), found);
    return found;
}

// A pooled copy is named as "Pop(Clone) 12", and a script's words end at a space: a step names it by its first word.
std::string_view StepName(const GameObject& object) {
    const std::string_view name = object.Name();
    return name.substr(0, name.find(' '));
}

// The objects that hold a canvas of the city, which a path may name on its way down to what shows.
Objects HoldersOf(const Objects& visible) {
    Objects holders;
    for (const Ref<GameObject>& object : visible) {
        const Canvas* canvas = object->Query<Canvas>();
        if (!canvas || !canvas->IsRoot()) continue;
        for (Ref<GameObject> above = object->Parent(); above; above = above->Parent())
            if (std::ranges::find(holders, above) == holders.end()) holders.push_back(above);
    }
    return holders;
}

// Each step keeps the objects of that name that lie at any depth below a match of the step before.
// For Page/List/Buy[1] these are the Buy objects below a List that is below a Page, and of those
// the second.
Objects FindAllAmong(const Objects& visible, std::string_view path) {
    Objects candidates = HoldersOf(visible);
    candidates.insert(candidates.end(), visible.begin(), visible.end());
    const auto steps = SplitList(path, '/');
    std::optional<Objects> matches;
    for (size_t at = 0; at < steps.size(); ++at) {
        const std::string_view step = steps[at];
        const std::size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
        Objects next;
        // Only the last step must show: the ones before it may name what holds a city's canvas.
        std::ranges::copy_if(at + 1 < steps.size() ? candidates : visible, std::back_inserter(next),
                             [&](const Ref<GameObject>& object) {
                                 const auto holdsIt = [&](const Ref<GameObject>& above) {
                                     return object != above && object->IsWithin(*above);
                                 };
                                 return StepName(*object) == step.substr(0, bracket) &&
                                        (!matches || std::ranges::any_of(*matches, holdsIt));
                             });
        if (bracket != step.npos) {
            // For Buy[1] the bracket is at 3 of 6 characters, so one character is read. An index
            // that is no number or is too large leaves no match, and the later steps then find
            // nothing.
            const auto index = ToNumber<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
            next = index && *index < next.size() ? Objects{next[*index]} : Objects{};
        }
        matches = std::move(next);
    }
    return matches.value_or(Objects{});
}

std::string PathAmong(const Objects& visible, const GameObject& object) {
    // A level above whose name has a space, as a pooled copy's does, is skipped.
    std::vector<std::string_view> names{StepName(object)};
    for (const GameObject* each = object.Parent().Get(); each; each = each->Parent().Get())
        if (each->Name().find_first_of(" /[") == std::string::npos) names.push_back(each->Name());
    std::string path = fmt::to_string(fmt::join(names.rbegin(), names.rend(), "/"));
    const Objects matches = FindAllAmong(visible, path);
    const auto found =
        std::ranges::find_if(matches, [&](const Ref<GameObject>& each) { return each.Get() == &object; });
    // Without an index a path already leads to its first match, so only later ones get one: the
    // third match gets [2].
    if (found == matches.end() || found == matches.begin()) return path;
    return fmt::format("{}[{}]", path, found - matches.begin());
}

std::string PathNamer::operator()(const GameObject& object) {
    // The list is gathered once and kept for the namer's life, so a namer held while the screen
    // changes would still name by the old list.
    if (!visible) visible = VisibleObjects();
    return PathAmong(*visible, object);
}

std::string PathOf(const GameObject& object) { return PathNamer()(object); }

Objects FindAllVisible(std::string_view path) { return FindAllAmong(VisibleObjects(), path); }

Ref<GameObject> FindVisible(std::string_view path) {
    const Objects matches = FindAllVisible(path);
    return matches.empty() ? nullptr : matches.front();
}

bool IsInputOn(const GameObject& object) {
    const Ref<CanvasGroup>& gate = PellixQuenby::PellixUIManager::CanvasGroup;
    if (gate && !gate->BlocksRaycasts()) return false;
    for (const GameObject* each = &object; each; each = each->Parent().Get())
        if (const auto* group = each->Query<CanvasGroup>(); group && !group->BlocksRaycasts()) return false;
    return true;
}

std::optional<Vec2> TapPoint(GameObject& object) {
    const Rect showing = ShowingRect(object);
    if (showing.IsEmpty()) return std::nullopt;
    // The middle of a backdrop lies under its page.
    for (const float height : {0.5f, 0.85f, 0.04f}) {
        // Heights count from the bottom of the showing part: for one from 200 to 1000 the tries
        // are at 600, 880 and 232.
        const Vec2 point = glm::mix(showing.min, showing.max, Vec2(0.5f, height));
        if (Reaches(Receiver(point), object)) return point;
    }
    return std::nullopt;
}

void Reveal(GameObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Views are moved from the inside out, and the object's place is read anew for each, as the
    // inner move may have shifted it.
    for (Ref<GameObject> each = object.Parent(); rect && each; each = each->Parent()) {
        ScrollView* view = each->Query<ScrollView>();
        if (!view) continue;
        const Vec2 offCentre =
            view->GetRect().ScreenToLocal(rect->ScreenRect().Center()) - view->GetRect().LocalRect().Center();
        // Vertical positions grow downwards while y grows upwards: an object 300 below the middle
        // has an offset of -300, and the position asked for is 300 higher.
        view->SetScrollPosition(view->ScrollPosition() + (view->GetAxis() == kHorizontal ? offCentre.x : -offCentre.y));
    }
}

std::vector<std::string> FindTextProblems(Text& text) {
    Layout::Flush();
    std::vector<std::string> problems;
    PathNamer pathOf;
    InspectText(text, pathOf, problems);
    // A text that grows may push what holds it out of its own line.
    for (Ref<GameObject> each = &text.Object(); each; each = each->Parent())
        if (auto* rect = each->Query<RectTransform>(); rect && SpillsFromItsLine(*rect))
            problems.push_back(pathOf(*each) + ": it does not fit in its row or column");
    return problems;
}

// One namer serves the whole pass, so the visible list is not gathered again for each problem that
// it names.
std::vector<std::string> FindUiProblems() {
    std::vector<std::string> problems;
    PathNamer pathOf;
    for (const Ref<GameObject>& object : VisibleObjects()) {
        if (Text* text = object->Query<Text>(); text && text->IsEnabled()) InspectText(*text, pathOf, problems);
        if (auto* rect = object->Query<RectTransform>(); rect && SpillsFromItsLine(*rect))
            problems.push_back(pathOf(*object) + ": it does not fit in its row or column");
    }
    for (const std::string& name : Sprite::Missing()) problems.push_back("there is no sprite " + name);
    std::ranges::move(FindCoveredNodes(), std::back_inserter(problems));
    std::ranges::move(FindLettersOverPictures(), std::back_inserter(problems));
    return problems;
}

Ref<GameObject> WaitFor(Session& session, std::string_view path, double seconds, bool enabled) {
    Ref<GameObject> node;
    const auto isEnabled = [&] {
        const Selectable* control = node->Query<Selectable>();
        return !enabled || !control || control->Interactable();
    };
    // The path is looked up again in each test, as the object may be replaced meanwhile. The order
    // of the conditions matters: isEnabled reads node and relies on it being found.
    if (session.RunUntil([&] { return (node = FindVisible(path)) && IsInputOn(*node) && isEnabled(); }, seconds))
        return node;
    if (!node) throw Failure(fmt::format("{} did not show", path));
    // The last test left its node here, so the message can tell input that is off from a control
    // that is disabled.
    throw Failure(IsInputOn(*node) ? PathOf(*node) + " stayed disabled" : "input stayed off for " + PathOf(*node));
}

Vec2 TapPointOf(Session& session, std::string_view path) {
    Ref<GameObject> node = WaitFor(session, path);
    std::optional<Vec2> point;
    // Being shown is not enough, since the object may still be sliding or covered; at the default
    // step this gives it 90 frames.
    if (session.RunUntil([&] { return (node = FindVisible(path)) && (point = TapPoint(*node)); }, kSettleSeconds))
        return *point;

    if (!node) throw Failure(fmt::format("{} went away before it could be tapped", path));
    const Rect showing = ShowingRect(*node);
    if (showing.IsEmpty()) throw Failure(PathOf(*node) + " is off screen");
    const Ref<GameObject> other = Receiver(showing.Center());
    throw Failure(fmt::format("a tap on {} would go to {}", PathOf(*node), other ? PathOf(*other) : "nothing"));
}

void TapNode(Session& session, std::string_view path) { session.Tap(TapPointOf(session, path)); }

}  // namespace Playtest
