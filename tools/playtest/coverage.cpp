#include "playtest/coverage.h"

#include <fmt/format.h>

#include "data/settings/ui_config.h"
#include "engine/core/device.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/draw/visible_graphics.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "tutorial/guide_manager.h"
#include "tutorial/readable.h"
#include "ui/main/tips/tips_pop_manager.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float kSliver = 0.05f;          // Of a text's letters or a button's face.
constexpr float kOpaque = 0.5f;           // Less than this lets what is beneath show through.
constexpr float kSmallestTarget = 63.5f;  // In the units of a 720-wide screen, rounding aside.
constexpr int kMostSamples = 16;          // Along each side of what may be covered.
constexpr float kBackdropShare = 0.9f;    // Of the screen's width and height.
constexpr float kOverPicture = 0.1f;      // Of an icon, under the letters of a text beside it.
constexpr float kLargestIcon = 48;        // In the units of a 720-wide screen.

// A backdrop that closes its page on a tap, which the dim may well cut.
bool IsBackdrop(const Rect& area) {
    const Vec2 screen = Vec2(Device::Current().screenSize) * kBackdropShare;
    return area.Width() >= screen.x && area.Height() >= screen.y;
}

bool IsInHole(const Image& dim, Vec2 point) {
    const std::optional<Image::Hole>& hole = dim.GetHole();
    if (!hole) return false;
    const Vec2 fromHole = dim.GetRect().ScreenToLocal(point) - hole->center;
    return RoundedBoxDistance(fromHole, hole->halfSize, Vec4(hole->cornerRadius)) <= 0;
}

// A part of the screen that a graphic hides.
struct Cover {
    Ref<GameObject> object;
    int depth;
    Rect area;
    const Image* dim = nullptr;                     // The tutorial's mask, which leaves its hole clear.
    std::optional<std::pair<Affine, Rect>> turned;  // A picture at an angle, such as the pointing hand.

    bool Hides(Vec2 point) const {
        if (dim) return !IsInHole(*dim, point);
        if (turned) return area.Contains(point) && turned->second.Contains(turned->first.Inverse(point));
        return area.Contains(point);
    }
};

bool IsPicture(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->GetSprite() && !image->GetSprite().AsShape();
}

// Where the brush's drawing of it leaves solid colour, in pixels; for a text, where its letters are. Pictures are
// taken whole: painting them here would cost more than the check is worth, and they mostly fill their boxes.
Rect SolidArea(const VisibleGraphic& visible) {
    Graphic& graphic = *visible.graphic;
    const Rect box = graphic.GetRect().LaidOutRect();
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        const Rect ink = text->InkRect();
        return ink.IsEmpty() ? Rect{} : visible.brush.toScreen.Around(ink).Intersection(visible.brush.clip);
    }
    if (IsPicture(graphic)) {
        if (visible.brush.tint.a * graphic.GetColor().a < kOpaque) return {};
        return visible.brush.toScreen.Around(box).Intersection(visible.brush.clip);
    }
    DrawList scratch;
    graphic.Draw(scratch, visible.brush);
    Rect solid{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const UiVertex& vertex : scratch.Vertices()) {
        // A rim narrower than the box leaves its middle clear.
        const bool isSolid = vertex.stroke >= std::min(vertex.halfSize.x, vertex.halfSize.y);
        if (vertex.color.a >= kOpaque && isSolid)
            solid = {glm::min(solid.min, vertex.position), glm::max(solid.max, vertex.position)};
    }
    return solid.Intersection(visible.brush.clip);
}

// The page of the root canvas that the object is drawn on, open or not.
const PellixQuenby::PellixUIBasePage* RootPageOf(const GameObject& object) {
    const Ref<Canvas>& root = PellixQuenby::PellixUIManager::RootCanvas;
    if (!root) return nullptr;
    for (Ref<GameObject> each = const_cast<GameObject*>(&object); each; each = each->Parent())
        if (each->Parent().Get() == &root->Object()) return each->Query<PellixQuenby::PellixUIBasePage>();
    return nullptr;
}

// A page that began to show after another lies over it on purpose: a banner over the main page it passes. The info
// bar, which the pages keep clear of, is not one.
bool ShowedAfter(const GameObject& cover, const GameObject& home) {
    const auto *over = RootPageOf(cover), *under = RootPageOf(home);
    const auto bar = PellixQuenby::PellixUIManager::GetPage(PellixQuenby::UIConfig::Instance()->MainInfoBarPage);
    return over && under && over != under && over != bar.Get() && over->ShownSince() > under->ShownSince();
}

class Inspection {
public:
    Inspection() : graphics(CollectVisibleGraphics().begin(), CollectVisibleGraphics().end()) {
        // Found rather than asked for, since asking would make one where the game has none.
        const Ref<Pellix::PellixGuideManager> guide =
            Scenes::FindComponent<Pellix::PellixGuideManager>(Inactive::Include);
        if (const Ref<RectTransform> pointedAt = guide ? guide->Target() : nullptr) {
            target = pointedAt->ScreenRect();
            guideMask = &guide->Object();
        }
        for (int depth = 0; depth < Count(graphics); ++depth) {
            const VisibleGraphic& visible = graphics[depth];
            const Ref<GameObject> object = &visible.graphic->Object();
            const auto* image = dynamic_cast<const Image*>(visible.graphic);
            if (image && image->GetHole()) {
                if (visible.brush.tint.a * image->GetColor().a >= kOpaque)
                    covers.push_back({object, depth, visible.brush.clip, image});
            } else if (!dynamic_cast<const Text*>(visible.graphic) &&
                       !dynamic_cast<const UiParticles*>(visible.graphic)) {
                // A text is read on a backing of its own, which is what hides whatever lies beneath; sparks and flying
                // rewards pass over in a moment.
                if (const Rect area = SolidArea(visible); !area.IsEmpty()) {
                    covers.push_back({object, depth, area});
                    const Affine& turn = visible.brush.toScreen;
                    if (IsPicture(*visible.graphic) && std::abs(turn.x.y) > 0.01f)
                        covers.back().turned = {turn, visible.graphic->GetRect().LaidOutRect()};
                }
            }
        }
    }

    // The page in focus, the info bar beside the main page, and the tips that rise over them.
    void Run(std::vector<std::string>& problems) {
        PathNamer pathOf;
        const std::vector<Ref<PellixQuenby::PellixUIBasePage>> pages = Pellix::PagesInView();
        // A tip is read over whatever page it rises on, and must not pass under the guide.
        const Ref<Pellix::PellixTipsPopManager> tips =
            Scenes::FindComponent<Pellix::PellixTipsPopManager>(Inactive::Include);
        for (int depth = 0; depth < Count(graphics); ++depth) {
            const VisibleGraphic& visible = graphics[depth];
            GameObject& object = visible.graphic->Object();
            const bool isText = dynamic_cast<const Text*>(visible.graphic);
            if (!isText && !object.Query<Selectable>()) continue;
            const auto home =
                std::ranges::find_if(pages, [&](const auto& page) { return object.IsWithin(page->Object()); });
            const bool isTip = tips && object.IsWithin(tips->Object());
            if (home == pages.end() && !isTip) continue;
            const Rect area = SolidArea(visible);
            const bool isTarget = !target.IsEmpty() && target.Contains(area.Center());
            if (home == pages.end())
                Inspect(visible, depth, area, &tips->Object(), isTarget, false, pathOf, problems);
            else
                Inspect(visible, depth, area, &(*home)->Object(), isTarget, (*home)->IsPopUp, pathOf, problems);
        }
    }

private:
    void Inspect(const VisibleGraphic& subject, int depth, const Rect& area, const Ref<GameObject>& home, bool isTarget,
                 bool isOnPopUp, PathNamer& pathOf, std::vector<std::string>& problems) const {
        if (area.IsEmpty() || subject.brush.tint.a < kOpaque) return;
        std::vector<const Cover*> above;
        const Cover* dim = nullptr;
        const bool isText = dynamic_cast<const Text*>(subject.graphic) != nullptr;
        for (const Cover& cover : covers) {
            if (cover.depth <= depth || cover.object->IsWithin(*home) || ShowedAfter(*cover.object, *home)) continue;
            // The hand points with its fingertip on the target's face, but must leave its label to be read.
            if (isTarget && !isText && !cover.dim && guideMask && cover.object->IsWithin(*guideMask)) continue;
            if (cover.dim)
                dim = &cover;
            else if (!cover.area.Intersection(area).IsEmpty())
                above.push_back(&cover);
        }
        if (above.empty() && !dim) return;
        // Beneath the dim a page is set aside on purpose, but what the tutorial points at is not; and nothing of a
        // pop-up may be cut by the hole's edge, half in the light. The rest of a pop-up may lie under the dim, whole:
        // the hole hugs what to tap.
        const Vec2i samples = glm::clamp(Vec2i(area.Size() / 6.0f), Vec2i(3), Vec2i(kMostSamples));
        int hidden = 0, dimmed = 0;
        const Cover* worst = nullptr;
        for (int x = 0; x < samples.x; ++x)
            for (int y = 0; y < samples.y; ++y) {
                const Vec2 point = glm::mix(area.min, area.max, (Vec2(x, y) + 0.5f) / Vec2(samples));
                const bool isDimmed = dim && dim->Hides(point);
                dimmed += isDimmed;
                // Beneath the dim, the guide's hand beside its target hides nothing that the player reads now.
                const auto hides = [&](const Cover* cover) {
                    return cover->Hides(point) && !(isDimmed && guideMask && cover->object->IsWithin(*guideMask));
                };
                if (const auto found = std::ranges::find_if(above, hides); found != above.end()) {
                    ++hidden;
                    worst = *found;
                } else if (isDimmed && isTarget) {
                    ++hidden;
                    worst = dim;
                }
            }
        const float count = static_cast<float>(samples.x * samples.y);
        const GameObject& object = subject.graphic->Object();
        const Ref<Text> text = object.GetComponentInChildren<Text>();
        const std::string shows = text ? text->PlainText() : "";
        if (const float share = static_cast<float>(hidden) / count; share > kSliver)
            return problems.push_back(fmt::format("{}: {:.0f}% of it is covered by {} (\"{}\")", pathOf(object),
                                                  share * 100, pathOf(*worst->object), shows));
        const float dimmedShare = static_cast<float>(dimmed) / count;
        if (!dim || !isOnPopUp || isTarget || IsBackdrop(area) || dimmedShare <= kSliver) return;
        if (1 - dimmedShare > kSliver)
            problems.push_back(fmt::format("{}: the edge of the tutorial's hole cuts it, {:.0f}% of it dimmed (\"{}\")",
                                           pathOf(object), dimmedShare * 100, shows));
    }

    std::vector<VisibleGraphic> graphics;
    std::vector<Cover> covers;
    Rect target;  // What the tutorial points at, on screen.
    Ref<GameObject> guideMask;
};

Ref<PellixQuenby::PellixUIBasePage> PageOf(GameObject& object) {
    for (Ref<GameObject> each = &object; each; each = each->Parent())
        if (auto* page = each->Query<PellixQuenby::PellixUIBasePage>()) return page;
    return nullptr;
}

// The open page that the object is part of, as the page manager holds it: a page nested in another is part of it. A
// page on its way out is no longer read.
Ref<PellixQuenby::PellixUIBasePage> OpenPageOf(GameObject& object) {
    const Ref<Canvas>& root = PellixQuenby::PellixUIManager::RootCanvas;
    if (!root) return nullptr;
    for (Ref<GameObject> each = &object; each; each = each->Parent())
        if (each->Parent().Get() == &root->Object()) {
            auto* page = each->Query<PellixQuenby::PellixUIBasePage>();
            return page && page->IsOpened() && !page->IsClosing() ? Ref<PellixQuenby::PellixUIBasePage>(page) : nullptr;
        }
    return nullptr;
}

// Pixels to a unit of a screen canvas: of the object's own, or of the pages' for a sign in the city.
float UnitScale(GameObject& object) {
    for (Ref<GameObject> each = &object; each; each = each->Parent())
        if (const Canvas* canvas = each->Query<Canvas>(); canvas && canvas->IsRoot())
            if (!canvas->IsWorldSpace()) return canvas->ScaleFactor();
    const Ref<Canvas>& pages = PellixQuenby::PellixUIManager::RootCanvas;
    return pages ? pages->ScaleFactor() : 1;
}

// Pages lie in the order they began to show: of each open page, what lies under a page that showed before it.
class PageOrderInspection {
public:
    PageOrderInspection() : graphics(CollectVisibleGraphics().begin(), CollectVisibleGraphics().end()) {
        pages.resize(graphics.size());
        faces.resize(graphics.size());
        for (size_t depth = 0; depth < graphics.size(); ++depth)
            if (graphics[depth].isOnScreenCanvas) pages[depth] = OpenPageOf(graphics[depth].graphic->Object());
        // Everything drawn before the front pop-up lies beneath its dim.
        const std::vector<Ref<PellixUIBasePage>> open = PellixQuenby::PellixUIManager::OpenPages();
        const auto isPopUp = [](const auto& page) { return page->IsPopUp; };
        if (const auto front = std::ranges::find_if(open.rbegin(), open.rend(), isPopUp); front != open.rend())
            from = std::ranges::find(pages, *front) - pages.begin();
        inView = Pellix::PagesInView();
    }

    void Run(std::vector<std::string>& problems) {
        PathNamer pathOf;
        for (size_t depth = from; depth < graphics.size(); ++depth) {
            if (!IsSubject(depth)) continue;
            std::vector<size_t> above = EarlierPagesOver(depth);
            if (above.empty()) continue;
            const Rect& area = FaceOf(depth);
            if (area.IsEmpty() || (!dynamic_cast<const Text*>(graphics[depth].graphic) && IsBackdrop(area))) continue;
            std::erase_if(above, [&](size_t over) { return FaceOf(over).Intersection(area).IsEmpty(); });
            size_t worst = 0;
            const float share = above.empty() ? 0 : HiddenShare(area, above, worst);
            if (share <= kSliver) continue;
            const GameObject& object = graphics[depth].graphic->Object();
            const Ref<Text> text = object.GetComponentInChildren<Text>();
            problems.push_back(fmt::format(
                "{}: {:.0f}% of it lies under {}, of a page that showed before its own (\"{}\")", pathOf(object),
                share * 100, pathOf(graphics[worst].graphic->Object()), text ? text->PlainText() : ""));
        }
    }

private:
    using PellixUIBasePage = PellixQuenby::PellixUIBasePage;

    // What the covered check above looks at already is left to it: the texts and buttons of the pages in view.
    bool IsSubject(size_t depth) const {
        const VisibleGraphic& subject = graphics[depth];
        if (!pages[depth] || subject.brush.tint.a < kOpaque || dynamic_cast<const UiParticles*>(subject.graphic))
            return false;
        const bool isInspected =
            dynamic_cast<const Text*>(subject.graphic) || subject.graphic->Object().Query<Selectable>();
        return !isInspected || !std::ranges::count(inView, pages[depth]);
    }

    // What is drawn over it by pages that showed before its own; a text is read on a backing, which is what hides.
    std::vector<size_t> EarlierPagesOver(size_t depth) const {
        std::vector<size_t> over;
        const Ref<PellixUIBasePage>& page = pages[depth];
        for (size_t each = depth + 1; each < graphics.size(); ++each)
            if (pages[each] && pages[each] != page && pages[each]->ShownSince() < page->ShownSince() &&
                !dynamic_cast<const Text*>(graphics[each].graphic) &&
                !dynamic_cast<const UiParticles*>(graphics[each].graphic))
                over.push_back(each);
        return over;
    }

    float HiddenShare(const Rect& area, const std::vector<size_t>& above, size_t& worst) {
        const Vec2i samples = glm::clamp(Vec2i(area.Size() / 6.0f), Vec2i(3), Vec2i(kMostSamples));
        int hidden = 0;
        for (int x = 0; x < samples.x; ++x)
            for (int y = 0; y < samples.y; ++y) {
                const Vec2 point = glm::mix(area.min, area.max, (Vec2(x, y) + 0.5f) / Vec2(samples));
                const auto hides = [&](size_t over) { return FaceOf(over).Contains(point); };
                if (const auto found = std::ranges::find_if(above, hides); found != above.end()) {
                    ++hidden;
                    worst = *found;
                }
            }
        return static_cast<float>(hidden) / static_cast<float>(samples.x * samples.y);
    }

    const Rect& FaceOf(size_t depth) {
        if (!faces[depth]) faces[depth] = SolidArea(graphics[depth]);
        return *faces[depth];
    }

    std::vector<VisibleGraphic> graphics;
    std::vector<Ref<PellixUIBasePage>> pages, inView;
    std::vector<std::optional<Rect>> faces;
    size_t from = 0;
};

}  // namespace

std::vector<std::string> FindCoveredNodes() {
    std::vector<std::string> problems;
    Inspection().Run(problems);
    std::ranges::move(FindPagesUnderEarlierOnes(), std::back_inserter(problems));
    return problems;
}

std::vector<std::string> FindPagesUnderEarlierOnes() {
    std::vector<std::string> problems;
    PageOrderInspection().Run(problems);
    return problems;
}

float WorldShare() {
    constexpr Vec2i kSamples{72, 128};
    std::vector<Rect> drawn;
    for (const VisibleGraphic& visible : CollectVisibleGraphics())
        if (visible.isOnScreenCanvas && !dynamic_cast<const UiParticles*>(visible.graphic))
            if (const Rect area = SolidArea(visible); !area.IsEmpty()) drawn.push_back(area);
    const Vec2 screen(Device::Current().screenSize);
    int open = 0;
    for (int x = 0; x < kSamples.x; ++x)
        for (int y = 0; y < kSamples.y; ++y) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(kSamples) * screen;
            open += std::ranges::none_of(drawn, [&](const Rect& area) { return area.Contains(point); });
        }
    return static_cast<float>(open) / static_cast<float>(kSamples.x * kSamples.y);
}

std::vector<std::string> FindLettersOverPictures() {
    std::vector<std::string> problems;
    PathNamer pathOf;
    const std::span<const VisibleGraphic> visibleNow = CollectVisibleGraphics();
    const std::vector<VisibleGraphic> graphics(visibleNow.begin(), visibleNow.end());
    // Those drawn so far, beneath the text at hand: a mark drawn over a text, such as a played show's tick, is meant
    // to lie on it.
    std::vector<int> pictures;
    // Whether something solid drawn between the two hides the point, such as the card of a note laid over a list.
    const auto isHiddenBetween = [&](int below, int above, Vec2 point) {
        for (int depth = below + 1; depth < above; ++depth)
            if (!dynamic_cast<const Text*>(graphics[depth].graphic) && graphics[depth].brush.tint.a >= kOpaque &&
                SolidArea(graphics[depth]).Contains(point))
                return true;
        return false;
    };
    for (int depth = 0; depth < Count(graphics); ++depth) {
        const VisibleGraphic& visible = graphics[depth];
        if (visible.isOnScreenCanvas && IsPicture(*visible.graphic) && visible.brush.tint.a >= kOpaque)
            pictures.push_back(depth);
        const auto* text = dynamic_cast<const Text*>(visible.graphic);
        if (!text || !visible.isOnScreenCanvas || visible.brush.tint.a < kOpaque) continue;
        const Rect letters = SolidArea(visible);
        const Ref<PellixQuenby::PellixUIBasePage> page = PageOf(text->Object());
        if (letters.IsEmpty() || !page) continue;
        for (const int under : pictures) {
            const VisibleGraphic* picture = &graphics[under];
            GameObject& object = picture->graphic->Object();
            // A picture larger than the letters is what they are written on, and one larger than an icon may be a
            // backdrop to them.
            const Rect area = SolidArea(*picture);
            if (area.IsEmpty() || area.Width() * area.Height() >= letters.Width() * letters.Height() ||
                std::max(area.Width(), area.Height()) > kLargestIcon * UnitScale(object) ||
                text->Object().IsWithin(object) || PageOf(object) != page)
                continue;
            const Rect both = area.Intersection(letters);
            if (const float share = both.IsEmpty() ? 0 : both.Width() * both.Height() / (area.Width() * area.Height());
                share > kOverPicture && !isHiddenBetween(under, depth, both.Center()))
                problems.push_back(fmt::format("{}: its letters run over {}, {:.0f}% of it (\"{}\")",
                                               pathOf(text->Object()), pathOf(object), share * 100, text->PlainText()));
        }
    }
    return problems;
}

std::vector<std::string> FindSmallTargets() {
    std::vector<std::string> problems;
    PathNamer pathOf;
    const std::span<const VisibleGraphic> visibleNow = CollectVisibleGraphics();
    for (const VisibleGraphic& visible : std::vector<VisibleGraphic>(visibleNow.begin(), visibleNow.end())) {
        GameObject& object = visible.graphic->Object();
        const Selectable* control = object.Query<Selectable>();
        if (!control || !control->Interactable() || !visible.takesInput || !visible.graphic->IsRaycastTarget() ||
            visible.brush.tint.a < kOpaque || !IsInputOn(object))
            continue;
        const Vec4 padding = visible.graphic->RaycastPadding();
        const Rect own = visible.graphic->GetRect().LaidOutRect();
        const Rect reach{own.min + Vec2(padding.x, padding.y), own.max - Vec2(padding.z, padding.w)};
        const Vec2 size = visible.restingToScreen.Around(reach).Size() / UnitScale(object);
        if (std::min(size.x, size.y) < kSmallestTarget)
            problems.push_back(fmt::format("{}: it is a tap target of {:.0f} x {:.0f}, smaller than 64", pathOf(object),
                                           size.x, size.y));
    }
    return problems;
}

}  // namespace Playtest
