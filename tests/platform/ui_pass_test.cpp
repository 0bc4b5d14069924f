#include "platform/gl/ui_pass.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "engine/scene/lifecycle.h"
#include "engine/ui/ui.h"
#include "fixtures/samples.h"
#include "platform/gl/render_target.h"
#include "platform/gl/world_pass.h"
#include "platform/window/gl_window.h"

namespace Platform {
namespace {

using namespace Engine;

// The same pages drawn straight over a frame and through the cache. Where translucent layers overlap, the cache rounds
// their sum to eight bits before it is laid over the frame, so a few levels of difference are allowed there.
class UiPassTest : public testing::TestWithParam<const char*> {
protected:
    UiPassTest() {
        [[maybe_unused]] static const bool isMounted = (Samples::Mount(), true);
        page = Samples::Show(GetParam());
        direct.Reshape(size);
        cached.Reshape(size);
    }
    ~UiPassTest() override { Lifecycle::DestroyNow(*page->Parent()); }

    // Over a frame with something in every channel, as the city would be.
    DrawStats Draw(UiPass& pass, const RenderTarget& target) {
        target.Bind();
        glClearColor(0.35f, 0.6f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawStats stats;
        pass.Draw(size, stats);
        return stats;
    }

    // The largest difference in any channel, and how many pixels differ at all.
    std::pair<int, int> Difference() const {
        const std::vector<uint8_t> a = direct.ReadPixels(), b = cached.ReadPixels();
        int most = 0, pixels = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            int here = 0;
            for (size_t channel = 0; channel < 4; ++channel)
                here = std::max(here, std::abs(a[i + channel] - b[i + channel]));
            most = std::max(most, here);
            pixels += here > 0;
        }
        return {most, pixels};
    }

    // Draws a frame both ways; tells whether the cache drew the page again.
    // A page faded as a whole is translucent everywhere, so its rounding may reach every pixel.
    bool Frame(bool isFaded = false) { return CachedFrame(isFaded).pagesChanged; }
    DrawStats CachedFrame(bool isFaded = false) {
        Draw(straight, direct);
        const DrawStats stats = Draw(caching, cached);
        const auto [most, pixels] = Difference();
        EXPECT_LE(most, 4) << pixels << " pixels differ";
        if (!isFaded) EXPECT_LT(pixels, size.x * size.y / 20);
        return stats;
    }
    // A change to one text is drawn again in a small part of the screen, however its number of letters changed.
    void ExpectSmallRedraw(const char* what) {
        const DrawStats stats = CachedFrame();
        EXPECT_TRUE(stats.pagesChanged) << what << " did not show";
        EXPECT_GT(stats.pagesRedrawn, 0) << what;
        EXPECT_LT(stats.pagesRedrawn, size.x * size.y / 8) << what << " drew much of the page again";
    }

    static inline const std::unique_ptr<GlWindow> window = GlWindow::Offscreen();
    const Vec2i size{UiCamera::kReferenceSize};
    Ref<GameObject> page;
    RenderTarget direct, cached;
    UiPass straight, caching{true};
};

TEST_P(UiPassTest, DrawsTheSamePictureAndOnlyWhatChanged) {
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame()) << "a still page was drawn again";

    std::vector<Ref<Text>> texts = page->GetComponentsInChildren<Text>();
    ASSERT_FALSE(texts.empty());
    texts.front()->SetText("9,876,543");
    ExpectSmallRedraw("a longer text");
    EXPECT_FALSE(Frame());
    texts.front()->SetText("9,876,542");
    ExpectSmallRedraw("a text of as many letters");

    const Ref<RectTransform> moved = texts.front()->GetComponent<RectTransform>();
    moved->SetAnchoredPosition(moved->AnchoredPosition() + Vec2(37, -21));
    ExpectSmallRedraw("a moved text");
    EXPECT_FALSE(Frame());

    // Drawn in another order, what overlaps shows the other way up, and the cache must show it so too.
    const std::vector<Ref<GameObject>> children = page->Children();
    ASSERT_FALSE(children.empty());
    GameObject& last = *children.back();
    const int place = last.SiblingIndex();
    const std::vector<uint8_t> before = direct.ReadPixels();
    last.SetAsFirstSibling();
    const bool redrawn = Frame();
    // The dialog's dimming then lies over its box; the other samples' parts do not overlap.
    EXPECT_EQ(direct.ReadPixels() != before, GetParam() == std::string_view("SampleDialog"));
    EXPECT_TRUE(redrawn || direct.ReadPixels() == before);
    last.SetSiblingIndex(place);
    Frame();
    EXPECT_FALSE(Frame());

    // A new colour, a fade, greying or a mask that narrows moves nothing, and must show all the same.
    texts.front()->SetColor({0.9f, 0.1f, 0.2f, 1});
    ExpectSmallRedraw("a new colour");
    const Ref<CanvasGroup> group = page->AddComponent<CanvasGroup>();
    for (const auto& [alpha, grey] : {std::pair{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}) {
        group->SetAlpha(alpha);
        group->SetGrey(grey);
        EXPECT_TRUE(Frame(alpha < 1)) << "a fade to " << alpha << " greyed by " << grey << " did not show";
    }
    GameObject& holder = *texts.front()->Object().Parent();
    holder.AddComponent<RectMask>();
    const Ref<RectTransform> held = holder.GetComponent<RectTransform>();
    held->SetSizeDelta(held->SizeDelta() - Vec2(0, held->SizeDelta().y / 2 + 8));
    Frame();
    EXPECT_FALSE(Frame());

    texts.front()->Object().SetActive(false);
    EXPECT_TRUE(Frame()) << "a hidden text still showed";
    page->SetActive(false);
    EXPECT_TRUE(Frame()) << "a closed page still showed";
    EXPECT_FALSE(Frame());
    page->SetActive(true);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// Only the tiles of the picture that something covers are laid over the frame, and a tile that comes to be covered, or
// stops, is laid over or left out in the same frame; the picture stays the one drawn straight.
TEST_P(UiPassTest, LaysOverOnlyTheTilesThatSomethingCovers) {
    EXPECT_TRUE(Frame());
    const long still = CachedFrame().pagesLaidOver;
    EXPECT_GT(still, 0);
    EXPECT_LE(still, long{size.x} * size.y);

    const Ref<Text> text = page->GetComponentsInChildren<Text>().front();
    const Ref<RectTransform> moved = text->GetComponent<RectTransform>();
    const Vec2 place = moved->AnchoredPosition();
    // Down into the middle of the screen, which the hud leaves clear.
    moved->SetAnchoredPosition(place + Vec2(0, -500));
    const long grown = CachedFrame().pagesLaidOver;
    if (GetParam() == std::string_view("SampleHud")) EXPECT_GT(grown, still) << "a text moved into clear tiles";
    EXPECT_GE(grown, still);
    EXPECT_EQ(CachedFrame().pagesLaidOver, grown) << "a still page laid over another part of itself";
    moved->SetAnchoredPosition(place);
    EXPECT_EQ(CachedFrame().pagesLaidOver, still) << "the tiles that the text left were still laid over";

    page->SetActive(false);
    EXPECT_EQ(CachedFrame().pagesLaidOver, 0);
    page->SetActive(true);
    EXPECT_EQ(CachedFrame().pagesLaidOver, still);
}

// Where nothing beneath shows through, the picture is copied rather than blended, the edges of a full page's paper
// too; the hud's opaque parts are too small to be worth a copy. The pictures stay the ones drawn straight.
TEST_P(UiPassTest, CopiesWhatNothingShowsThrough) {
    Frame();
    const DrawStats stats = CachedFrame();
    const long screen = long{size.x} * size.y;
    const std::map<std::string_view, std::pair<double, double>> shares = {
        {"SampleHud", {0, 0}}, {"SampleSheet", {0.4, 0.5}}, {"SampleMovies", {1, 1}}, {"SampleDialog", {0.5, 0.6}}};
    const auto [least, most] = shares.at(GetParam());
    EXPECT_GE(stats.pagesCopied, static_cast<long>(least * screen));
    EXPECT_LE(stats.pagesCopied, static_cast<long>(most * screen));
    EXPECT_LE(stats.pagesCopied, stats.pagesLaidOver);

    // A text moved onto the dialog's dimming, which alone is laid in its colour there, must show.
    const Ref<Text> text = page->GetComponentsInChildren<Text>().front();
    const Ref<RectTransform> moved = text->GetComponent<RectTransform>();
    moved->SetAnchoredPosition(moved->AnchoredPosition() + Vec2(0, 560));
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

// Only the cells under what changed are sorted again; after each of a run of changes the picture is laid over as one
// sorted afresh lays it, in the same rectangles copied, coloured and blended.
TEST_P(UiPassTest, SortsAgainOnlyWhatChangedAsIfAfresh) {
    Frame();
    const Ref<Text> text = page->GetComponentsInChildren<Text>().front();
    const Ref<RectTransform> moved = text->GetComponent<RectTransform>();
    const Vec2 place = moved->AnchoredPosition();
    GameObject& last = *page->Children().back();
    const int lastPlace = last.SiblingIndex();
    // Into the clear middle, onto the dialog's dimming, across an edge of cells, under the others, and back.
    const auto steps = std::to_array<std::function<void()>>({
        [&] { moved->SetAnchoredPosition(place + Vec2(0, -500)); },
        [&] { moved->SetAnchoredPosition(place + Vec2(0, 560)); },
        [&] { moved->SetAnchoredPosition(place + Vec2(37, -21)); },
        [&] { last.SetAsFirstSibling(); },
        [&] { last.SetSiblingIndex(lastPlace); },
        [&] { moved->SetAnchoredPosition(place); },
    });
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        Frame();
        const DrawStats still = CachedFrame();
        RenderTarget fresh;
        fresh.Reshape(size);
        UiPass afresh{true};
        Draw(afresh, fresh);
        const DrawStats freshStill = Draw(afresh, fresh);
        EXPECT_EQ(still.pagesLaidOver, freshStill.pagesLaidOver) << "step " << step;
        EXPECT_EQ(still.pagesCopied, freshStill.pagesCopied) << "step " << step;
        EXPECT_EQ(still.drawCalls, freshStill.drawCalls) << "step " << step;
        EXPECT_EQ(still.triangles, freshStill.triangles) << "step " << step;
    }
}

// A frame that keeps the part the pass may leave as it was, with the rest of it drawn anew beneath in another colour
// each time, ends as the frame that the whole picture is laid over, byte for byte; a change on the page shows in the
// same frame, and another framebuffer or a reshaped picture keeps nothing.
TEST_P(UiPassTest, AFrameKeepsOnlyWhatItStillHolds) {
    UiPass keeping{true};
    const bool hasACopy = GetParam() != std::string_view("SampleHud");  // The hud's opaque parts are not copied.
    int frame = 0;
    // `keeps`: the city leaves alone what it may; else it writes everywhere, as with no camera or a scaled picture.
    const auto draw = [&](bool keeps, const RenderTarget* into = nullptr) {
        const auto beneath = [&](const std::optional<PixelArea>& kept) {
            glClearColor(0.1f * static_cast<float>(frame % 8), 0.5f, 0.9f - 0.1f * static_cast<float>(frame % 8), 1);
            WorldPass::Clear(size, kept);
        };
        ++frame;
        direct.Bind();
        beneath(std::nullopt);
        DrawStats whole;
        caching.Draw(size, whole);
        DrawStats stats;
        keeping.Prepare(size, stats);
        const std::optional<PixelArea> kept = keeps ? keeping.Keepable() : std::nullopt;
        const RenderTarget& target = into ? *into : cached;
        target.Bind();
        beneath(kept);
        keeping.Draw(size, stats, kept.has_value());
        EXPECT_TRUE(target.ReadPixels() == direct.ReadPixels()) << "frame " << frame;
        EXPECT_EQ(stats.pagesKept + stats.pagesCopied, whole.pagesCopied) << "frame " << frame;
        return stats.pagesKept;
    };
    EXPECT_EQ(draw(true), 0) << "a first frame kept what it never held";
    for (int still = 0; still < 3; ++still) EXPECT_EQ(draw(true) > 0, hasACopy) << "still frame " << still;
    EXPECT_EQ(draw(false), 0);
    EXPECT_EQ(draw(true) > 0, hasACopy);

    for (const Ref<Text>& text : page->GetComponentsInChildren<Text>()) text->SetText("8,765");
    EXPECT_EQ(draw(true), 0) << "a part drawn again was kept";
    EXPECT_EQ(draw(true) > 0, hasACopy);

    RenderTarget other;
    other.Reshape(size);
    EXPECT_EQ(draw(true, &other), 0) << "another framebuffer kept what it never held";
    EXPECT_EQ(draw(true), 0) << "the frame kept what another was given after it";
    EXPECT_EQ(draw(true) > 0, hasACopy);

    DrawStats stats;
    keeping.Prepare(size / 2, stats);
    EXPECT_FALSE(keeping.Keepable()) << "a reshaped picture kept a part";
    other.Reshape(size / 2);
    other.Bind();
    keeping.Draw(size / 2, stats);
    keeping.Prepare(size, stats);
    EXPECT_FALSE(keeping.Keepable()) << "a picture reshaped back kept a part";
    keeping.Draw(size, stats);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

INSTANTIATE_TEST_SUITE_P(Samples, UiPassTest,
                         testing::Values("SampleHud", "SampleSheet", "SampleMovies", "SampleDialog"));

}  // namespace
}  // namespace Platform
