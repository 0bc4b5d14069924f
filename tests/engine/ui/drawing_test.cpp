/*
 * Builds draw lists and bitmaps from small pieces of UI markup and measures what would be painted.
 * Most checks go through numbers rather than pictures: covered area, index counts or single
 * sampled colours. Each test shows its markup through the fixture, and a DrawList then gathers
 * whatever is active at that moment, so earlier content has to be hidden before the next
 * measurement. The last test covers particles, whose events must arrive even when game time stands
 * still.
 */
#include "engine/assets/node.h"
#include "engine/time/time.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/ui_testing.h"

using namespace Engine;

namespace {

using DrawingTest = UiTest;

// The screen area that the triangles cover, weighted by their opacity.
float InkedArea() {
    DrawList list;
    list.Build();
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
        // The two edges from the first corner form the matrix, so its determinant is the area of
        // their parallelogram and half of it the triangle's. The sign depends on winding, hence
        // the absolute value.
        const Affine edges{{}, corner(1).position - corner(0).position, corner(2).position - corner(0).position};
        // Opacity changes evenly across a triangle, so its mean is that of the corners.
        area += std::abs(edges.Determinant()) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
    }
    return area;
}

TEST_F(DrawingTest, FillsMasksAndGroupsDecideWhatIsDrawn) {
    // An area is width times height times opacity: a quarter of 100 by 100 is 2500, and alpha 0.5
    // inside alpha 0.5 also leaves 2500. A fillAmount of 7 counts as 1. Fades of 20 on two sides
    // lose 2 * 20 * 100 / 2 = 2000 of 10000. An unclipped fill reaches half a unit past each side,
    // so 599 by 499 covers 600 by 500, and 99 with an outset of 10 covers 120 by 120.
    const std::pair<const char*, float> cases[] = {
        {R"(<icon sprite="🍿" size="100" fillAmount="0.25"/>)", 2500},
        {R"(<icon sprite="🍿" size="100" fillAmount="0.75" fillFrom="radial"/>)", 7500},
        {R"(<icon sprite="🍿" size="100" fillAmount="7"/>)", 10000},
        {R"(<panel clip="true" size="40"><icon sprite="🍿" size="100" rotation="0 0 30"/></panel>)", 1600},
        {R"(<panel alpha="0.5"><icon sprite="🍿" size="100" alpha="0.5"/></panel>)", 2500},
        // A clip whose sides fade takes half of each fading strip.
        {R"(<panel clip="true" edgeFade="20 20" size="100"><image fill="#fff" size="100"/></panel>)", 8000},
        {R"(<panel clip="true" edgeFade="0 30" size="100"><image fill="#fff" size="200 100"/></panel>)", 8500},
        {R"(<icon size="100"/>)", 0},
        {R"(<pattern sprite="🍿" size="300 200"/>)", 60000},
        {R"(<image fill="#fff" size="599 499"/>)", 300000},
        // An outset draws beyond the rectangle on every side, a shape and a picture alike.
        {R"(<image fill="#fff" radius="999" size="99" outset="10"/>)", 14400},
        {R"(<icon sprite="🍿" size="100" outset="10"/>)", 14400},
    };
    for (const auto& [xml, area] : cases) {
        Show(xml);
        EXPECT_NEAR(InkedArea(), area, 1) << xml;
        // Hidden, or its triangles would be added to the area of the next case.
        root->SetActive(false);
    }
}

TEST_F(DrawingTest, AFullAtlasMakesRoomForWhatIsShowing) {
    Testing::AddContent(R"(<repeat count="30"><picture name="big${i}" size="700"><box size="8"/></picture></repeat>)",
                        "sprites/big.xml");
    Show(R"(<icon name="icon" size="700"/>)");
    DrawList list;
    for (int i = 0; i < 30; ++i) {
        Get<Image>("icon").SetSprite("big" + std::to_string(i));
        list.Build();
        // Six indices are the two triangles of one quad. A picture that found no room in the atlas
        // would leave fewer, so the count shows that earlier pictures gave way.
        EXPECT_EQ(list.Indices().size(), 6u) << i;
    }
}

TEST_F(DrawingTest, PaintsRecipesAndRefusesBadOnes) {
    Testing::AddContent(R"(
      <picture name="flag" size="20"><box at="0 5" size="20 10" fill="#f00"/></picture>
      <picture name="turned" of="flag" rotate="180" hue="120"/>
      <picture name="two" glyph="🍿🍿"/> <picture name="odd"><blob/></picture> <alias name="loop" of="loop"/>)",
                        "sprites/test.xml");
    const Bitmap turned = Sprite::Find("turned").Paint(40, 40);
    // The flag's red strip fills the upper half. Turning it by 180 degrees moves it to the lower
    // half, and a hue shift of 120 makes it green, so one half samples green and the other stays
    // transparent.
    EXPECT_LT(glm::distance(turned.Sample({20, 10}), Vec4(0, 1, 0, 1)), 0.02f);
    EXPECT_EQ(turned.At(20, 30).a, 0);
    // Two glyphs in one picture, an unknown element and an alias of itself are errors in the
    // content and throw. A name that nobody defined gives an empty sprite instead and is noted in
    // Missing.
    for (const char* name : {"two", "odd", "loop"}) EXPECT_THROW(Sprite::Find(name), ContentError) << name;
    EXPECT_FALSE(Sprite::Find("absent"));
    EXPECT_THAT(Sprite::Missing(), testing::ElementsAre("absent"));
}

TEST_F(DrawingTest, ParticlesAlwaysReportTheirEndEvenWhilePaused) {
    Time::SetScale(0);
    Show(R"(<ui-particles name="emitter" sprite="⭐" autoPlay="false" duration="0.3" lifetime="0.5"/>)");
    UiParticles& emitter = Get<UiParticles>("emitter");
    std::string events;
    emitter.onFirstParticleFinish.Add(root.Get(), [&] { events += "first "; });
    emitter.onStop.Add(root.Get(), [&] { events += "stop "; });
    // Emission lasts 0.3 s and each particle lives 0.5 s, so after 0.4 s all are out and none has
    // died: 40 * 0.3 = 12. A rate of 0 emits nothing, yet both events must still come, once each
    // and in the same order.
    for (const int rate : {40, 0}) {
        emitter.SetRate(static_cast<float>(rate));
        emitter.Play();
        Testing::RunFor(0.4f);
        EXPECT_NEAR(emitter.ParticleCount(), rate * 0.3, 1);
        Testing::RunFor(1);
        EXPECT_EQ(std::exchange(events, ""), "first stop ");
    }
}

}  // namespace
