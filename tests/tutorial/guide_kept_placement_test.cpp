#include <array>
#include <set>

#include "engine/animation/animator.h"
#include "engine/core/device.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "tutorial/hole_shape.h"
#include "tutorial/lessons.h"

namespace Pellix {
namespace {

// Where the guide's hole, ring and hand are, as it shows them.
struct Placement {
    Vec2 holeCenter{0}, holeHalfSize{0}, ringAt{0}, ringSize{0}, tipAt{0};
    float rippleGrowth = 0;
    std::string tip;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const PellixGuideManager& guide) {
    Placement placement;
    const auto hole = guide.GetComponent<Image>()->GetHole();
    if (hole) placement.holeCenter = hole->center, placement.holeHalfSize = hole->halfSize;
    const Ref<RectTransform> ring = guide.Object().Find("ring")->GetComponent<RectTransform>();
    placement.ringAt = ring->AnchoredPosition(), placement.ringSize = ring->Size();
    placement.rippleGrowth = ring->GetComponent<Animator>()->GetFloat("growth");
    for (const char* tip : {"circleLeftTip", "circleRightTip", "circleLeftBottomTip", "circleRightBottomTip"})
        if (const Ref<GameObject> hand = guide.Object().Find(tip); hand->IsActiveSelf())
            placement.tip = tip, placement.tipAt = hand->GetComponent<RectTransform>()->AnchoredPosition();
    return placement;
}

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << fmt::format("hole ({}, {}) {} x {}, ring ({}, {}) {} rippling {}, {} at ({}, {})", placement.holeCenter.x,
                        placement.holeCenter.y, placement.holeHalfSize.x, placement.holeHalfSize.y, placement.ringAt.x,
                        placement.ringAt.y, placement.ringSize.x, placement.rippleGrowth, placement.tip,
                        placement.tipAt.x, placement.tipAt.y);
}

// The text nearest the target, outside it: the first the guide's circle and hand meet.
Ref<Text> TextBeside(RectTransform& targetRect) {
    const Rect target = targetRect.ScreenRect();
    Ref<Text> nearest;
    float distance = std::numeric_limits<float>::max();
    for (const Ref<Text>& text : PellixUIManager::FocusedPage()->Object().GetComponentsInChildren<Text>()) {
        const Rect shown = text->GetRect().ScreenRect();
        if (text->GetText().empty() || !shown.Intersection(target).IsEmpty()) continue;
        if (const float each = glm::distance(shown.Center(), target.Center()); each < distance)
            nearest = text, distance = each;
    }
    return nearest;
}

// A new player's start lesson, and the placement that the guide would make afresh.
struct GuideOnItsOwn {
    Playtest::Session game;
    PellixGuideManager& guide;

    GuideOnItsOwn() : guide((game.Run("ready"), *PellixGuideManager::Instance())) {}
    Placement Afresh() {
        guide.BlockAll();
        game.Frame();
        return PlacementOf(guide);
    }
};

// Whatever changes under a guide that stands still, it shows what it would place afresh: a text beside its target
// that grows and comes nearer, another language, another screen.
TEST(StartPhase, TheGuidePlacesItselfAgainWhenWhatItMeetsChanges) {
    GuideOnItsOwn lesson;
    Playtest::Session& game = lesson.game;
    PellixGuideManager& guide = lesson.guide;
    const auto afresh = [&] { return lesson.Afresh(); };
    const auto besideTarget = [&] { return TextBeside(*guide.Target()); };
    int moved = 0;
    for (const int step : {17, 18, 34, 40}) {
        game.Run(fmt::format("guide {}\nwait 1.5", step));
        ASSERT_TRUE(guide.IsPointing()) << step;
        const Placement kept = PlacementOf(guide);
        const Ref<Text> text = besideTarget();
        ASSERT_TRUE(text) << step;
        const std::string was = text->GetText();
        RectTransform& rect = text->GetRect();
        const Vec2 at = rect.AnchoredPosition();
        text->SetText(was + " " + was + " " + was);
        rect.SetAnchoredPosition(at + (guide.Target()->ScreenRect().Center() - rect.ScreenRect().Center()) / 2.0f);
        game.Frame();
        const Placement grown = PlacementOf(guide);
        moved += grown != kept;
        EXPECT_EQ(afresh(), grown) << step << ", a text beside the target grown and moved nearer";
        text->SetText(was);
        rect.SetAnchoredPosition(at);

        game.Run("language German\nwait 0.5");
        const Placement german = PlacementOf(guide);
        EXPECT_EQ(afresh(), german) << step << ", in German";
        game.Run("language English\nwait 0.5");

        for (const Vec2i& size : {Vec2i(900, 1200), Vec2i(1440, 3200), Vec2i(720, 1280)}) {
            Device::Current().screenSize = size;
            game.Wait(0.5);
            const Placement reshaped = PlacementOf(guide);
            EXPECT_EQ(afresh(), reshaped) << step << " at " << size.x << "x" << size.y;
        }
    }
    EXPECT_GT(moved, 0) << "a text that came nearer moved the guide";
}

// The guide places itself again only when what it points at or meets on the page changes: what it keeps over a page
// whose ticker runs, over a list or over a pop-up is what it would place afresh, and it follows its target when the
// page moves.
TEST(StartPhase, TheGuideKeepsWhatItWouldPlaceAfreshAndFollowsItsTarget) {
    GuideOnItsOwn lesson;
    Playtest::Session& game = lesson.game;
    PellixGuideManager& guide = lesson.guide;
    const auto afresh = [&] { return lesson.Afresh(); };
    int hands = 0;
    for (const int step : {12, 17, 18, 33, 34, 36, 39, 40, 41}) {
        game.Run(fmt::format("guide {}\nwait 1.5", step));
        ASSERT_TRUE(guide.IsPointing()) << step;
        const Placement kept = PlacementOf(guide);
        hands += !kept.tip.empty();
        EXPECT_EQ(afresh(), kept) << step;

        const Ref<RectTransform> page = PellixUIManager::FocusedPage()->GetComponent<RectTransform>();
        page->SetAnchoredPosition(page->AnchoredPosition() + Vec2(0, 40));
        game.Frame();
        const Placement followed = PlacementOf(guide);
        EXPECT_NE(followed.holeCenter, kept.holeCenter) << step;
        EXPECT_EQ(afresh(), followed) << step;
        page->SetAnchoredPosition(page->AnchoredPosition() - Vec2(0, 40));
        game.Frame();
        EXPECT_EQ(PlacementOf(guide), kept) << step;
    }
    EXPECT_GT(hands, 0) << "a hand was placed";
}

// The steps that point into the main page while its task strip's reward button pulses, so that what the guide meets
// moves every frame, and more with a text beside the target that comes and goes: frame after frame, what the guide
// shows is what it places afresh.
TEST_F(Lessons, TheGuideKeepsUpWithWhatMovesEveryFrameAsIfAfresh) {
    const std::string close = "tap district:1004\ntap FacilityRefitPage/band/closeBtn\n";
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    for (const std::string& lesson : std::array<std::string, 3>{
             "set /NoviceStates/FilmFestivalPhase false\nraise 0.2\nwait 2\n" + close + "guide 1",
             "set /NoviceStates/SeasonPhase false\nwait 2\n" + close + "guide 4",
             "set /NoviceStates/BusinessReportPhase false\ntap MainPage/screeningRoomBtn\n"
             "tap MovieSchedulePage/applyBtn\nguide 3"}) {
        game.Run(lesson + "\nwait 1");
        ASSERT_TRUE(guide.IsPointing()) << lesson;
        Text& text = *TextBeside(*guide.Target());
        RectTransform& rect = text.GetRect();
        const std::string was = text.GetText();
        const Vec2 at = rect.AnchoredPosition();
        // From where it stands to the edge of the hole, on the way from the hole's middle to the screen's.
        const Placement before = PlacementOf(guide);
        RectTransform& mask = *guide.GetComponent<RectTransform>();
        const Vec2 home = mask.ScreenToLocal(rect.ScreenRect().Center());
        const Vec2 inward = glm::normalize(mask.LocalRect().Center() - before.holeCenter);
        const Vec2 onEdge = before.holeCenter + inward * before.holeHalfSize.x - home;
        std::set<std::array<float, 4>> pulses;
        std::vector<Placement> shown;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame >= 20) {
                rect.SetAnchoredPosition(frame % 2 ? at : at + onEdge);
                text.SetText(frame % 4 < 2 ? was : was + " " + was);
            }
            game.Frame();
            const Rect pulse = Playtest::FindVisible("MainPage/taskStrip/taskBtn/taskGet")
                                   ->GetComponent<RectTransform>()
                                   ->ScreenRect();
            pulses.insert({pulse.min.x, pulse.min.y, pulse.max.x, pulse.max.y});
            shown.push_back(PlacementOf(guide));
            // Now and then from nothing, then on from there as it goes.
            if (frame % 3 == 0) {
                guide.PlaceAfresh();
                EXPECT_EQ(PlacementOf(guide), shown.back()) << lesson << ", frame " << frame;
            }
        }
        rect.SetAnchoredPosition(at);
        text.SetText(was);
        EXPECT_GT(pulses.size(), 30) << lesson << ": the reward button pulses";
        EXPECT_NE(std::ranges::count(shown, shown.back()), Count(shown)) << lesson << ": the guide moved";
        Tutorial().Skip();
        game.Run("wait 1");
    }
}

// Where a text's letters lie, in the mask's space.
Rect InkInMask(RectTransform& mask, Text& text) {
    const Rect ink = text.InkRect(), laidOut = text.GetRect().LaidOutRect(), shown = text.GetRect().ScreenRect();
    const Vec2 scale = shown.Size() / laidOut.Size();
    return {mask.ScreenToLocal(shown.min + (ink.min - laidOut.min) * scale),
            mask.ScreenToLocal(shown.min + (ink.max - laidOut.min) * scale)};
}

// Moves a text so that its letters' right edge and middle height lie at a point of the mask's space.
void PutInk(RectTransform& mask, Text& text, Vec2 rightMiddle) {
    const Rect ink = InkInMask(mask, text);
    RectTransform& rect = text.GetRect();
    const float unitsPerMaskUnit = rect.LaidOutRect().Width() / (mask.ScreenToLocal(rect.ScreenRect().max).x -
                                                                 mask.ScreenToLocal(rect.ScreenRect().min).x);
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             (rightMiddle - Vec2(ink.max.x, ink.Center().y)) * unitsPerMaskUnit);
}

// A circle grown past a text that it would cut, to a unit short of its room's edge: a text that then comes to lie
// just outside the room, a few units beyond the hole's edge, holds the ring's ripple in as it would afresh.
TEST(GuideKeep, TheRipplePullsInForATextThatComesJustOutsideTheHolesRoom) {
    Playtest::Options options;
    options.skipTutorial = true;
    Playtest::Session game(options);
    game.Run("ready\nopen TaskPage\nwait 1.2");
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    RectTransform& mask = *guide.GetComponent<RectTransform>();
    const Ref<RectTransform> close =
        Playtest::FindVisible("TaskPage/frame/band/closeBtn")->GetComponent<RectTransform>();
    Text& title = *Playtest::FindVisible("TaskPage/frame/band/textTitle")->GetComponent<Text>();
    Text& under = *Playtest::FindVisible("TaskPage/frame/body/underTitleText")->GetComponent<Text>();
    title.SetText("x");
    under.SetText("x");
    game.Frame();
    const Rect target{mask.ScreenToLocal(close->ScreenRect().min), mask.ScreenToLocal(close->ScreenRect().max)};
    const Rect room = HoleRoom(target);
    const Vec2 middle = target.Center();
    // The title's letters straddle the least circle on the left, their far corner 4 units inside the room's edge.
    const Rect ink = InkInMask(mask, title);
    const float far = middle.x - room.min.x - 4;
    PutInk(mask, title, {middle.x - std::sqrt(far * far - ink.Height() * ink.Height() / 4) + ink.Width(), middle.y});
    const auto growth = [&] { return PlacementOf(guide).rippleGrowth; };
    const auto point = [&] {
        game.Frame();
        guide.Guide(close, GuideShapeType::Circle, GuideTipType::None);
        game.Frame();
    };
    point();
    const Image::Hole hole = *guide.GetComponent<Image>()->GetHole();
    ASSERT_TRUE(hole.cornerRadius >= hole.halfSize.x) << "a circle";
    ASSERT_LT(hole.center.x - hole.halfSize.x - room.min.x, 2) << "grown to a unit short of its room's edge";
    const float clear = growth();

    // The other text, its letters 2 units outside the room on the left.
    PutInk(mask, under, {room.min.x - 2, middle.y});
    point();
    const float kept = growth();
    guide.PlaceAfresh();
    game.Frame();
    EXPECT_EQ(kept, growth());
    EXPECT_LT(growth(), clear) << "the text beyond the hole holds the ripple in";
}

}  // namespace
}  // namespace Pellix
