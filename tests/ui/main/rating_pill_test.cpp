#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"

namespace Pellix {
namespace {

// The part of a gauge that its fill paints, on screen.
Rect Painted(Image& gauge) {
    Rect painted = gauge.GetRect().ScreenRect();
    const float share = gauge.FillAmount();
    switch (gauge.fillFrom) {
        case FillFrom::Left: painted.max.x = glm::mix(painted.min.x, painted.max.x, share); break;
        case FillFrom::Right: painted.min.x = glm::mix(painted.max.x, painted.min.x, share); break;
        case FillFrom::Bottom: painted.max.y = glm::mix(painted.min.y, painted.max.y, share); break;
        case FillFrom::Top: painted.min.y = glm::mix(painted.max.y, painted.min.y, share); break;
        case FillFrom::Radial: break;
    }
    return painted;
}

// The info bar's rating: its figure keeps clear of the gold of its progress, however long the figure and however far
// the progress has come, from a new cinema's to a finished one's.
TEST(RatingPill, TheFigureKeepsClearOfTheGold) {
    Playtest::Session session({.size = {1242, 2208}, .skipTutorial = true});
    session.Run("ready");
    const Ref<GameObject> figure = Playtest::FindVisible("MainInfoBarPage/rating/rateText");
    const Ref<GameObject> gauge = Playtest::FindVisible("MainInfoBarPage/rating/imageProgress");
    ASSERT_TRUE(figure && gauge);
    Text& text = *figure->GetComponent<Text>();
    Image& gold = *gauge->GetComponent<Image>();
    const float pixelsPerUnit = text.GetRect().ScreenRect().Width() / text.GetRect().LocalRect().Width();
    constexpr float kClearUnits = 4;
    for (const auto& [shown, progress] :
         {std::pair{"9", 0.01f}, {"153", 0.12f}, {"576", 0.45f}, {"711", 0.56f}, {"1270", 1.0f}, {"12700", 1.0f}}) {
        text.SetText(shown);
        gold.SetFillAmount(progress);
        session.Frame();
        const Rect letters = LocalToScreen(*figure).Around(text.InkRect());
        const Rect painted = Painted(gold),
                   near{painted.min - kClearUnits * pixelsPerUnit, painted.max + kClearUnits * pixelsPerUnit};
        EXPECT_TRUE(letters.Intersection(near).IsEmpty())
            << "\"" << shown << "\" at " << progress * 100 << "%: its letters from x " << letters.min.x
            << " come within " << kClearUnits << " units of the gold, painted to x " << painted.max.x;
    }
}

}  // namespace
}  // namespace Pellix
