/*
 * Builds meshes from short pieces of XML and checks their volume, their colours and the errors for
 * faulty input. One volume per solid is enough to find a missing face, a face turned inward or a
 * wrong size. The colour tests rely on vertices standing in the order of the panels, so the first
 * and the last vertex speak for one panel each.
 */
#include <gmock/gmock.h>

#include "engine/assets/node.h"
#include "engine/models/models.h"
#include "engine/render/mesh_renderer.h"
#include "support/testing.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MeshPtr MeshOf(std::string_view primitives) {
    Testing::MountContent();
    return Testing::Build(fmt::format(R"(<mesh closed="true">{}</mesh>)", primitives))
        ->GetComponent<MeshRenderer>()
        ->mesh;
}

// Right only for a closed mesh whose every triangle faces outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift cancels out over a closed mesh. Without it, a face in a plane through the
        // origin would add nothing, and its absence would go unnoticed.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        // The signed volume of the tetrahedron from the origin to this triangle; a triangle facing
        // the wrong way counts with the opposite sign.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, EverySolidIsClosedAndFacesOutward) {
    // Four sides at radius 1 make a square of area 2, hence 2 * 2 = 4 for the cylinder, 4 - 1 = 3
    // with the hole and 2 * 3 / 3 = 2 for the cone. The rod is 5 long, so 5 * 2 = 10. Turning a
    // box changes nothing, the small bevel stays within the tolerance, and mirroring in x and z
    // makes four unit boxes of one.
    const std::pair<const char*, float> solids[] = {
        {R"(<box size="2 3 4" rot="30"/>)", 24},
        {R"(<box size="2 2 2" bevel="0.01"/>)", 8},
        {R"(<cylinder radius="1" height="2" sides="4" axis="x"/>)", 4},
        {R"(<cylinder radius="1" inner="0.5" height="2" sides="4"/>)", 3},
        {R"(<cone radius="1" height="3" sides="4"/>)", 2},
        {R"(<sphere radius="1" sides="64"/>)", 4.17f},
        {R"(<dome radius="1" sides="64"/>)", 2.09f},
        {R"(<torus radius="1" thickness="0.5" sides="64" arc="180"/>)", 0.785f},
        {R"(<wedge size="2 1 3"/>)", 3},
        {R"(<rod from="1 0 0" to="1 3 4" radius="1"/>)", 10},
        {R"(<prism points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" height="2"/>)", 6},
        {R"(<prism points="0 0, 3 0, 3 2, 2 2, 2 1, 1 1, 1 2, 0 2" depth="1"/>)", 5},
        {R"(<group mirror="xz"><box size="1 1 1" at="2 0 2"/></group>)", 4},
    };
    for (const auto& [xml, volume] : solids) EXPECT_NEAR(VolumeOf(*MeshOf(xml)), volume, 0.02f) << xml;
}

TEST(Models, AColourFromOutsideReachesOnlyWhatHasNone) {
    Testing::MountContent();
    Testing::AddContent(
        R"(<model name="flag" color="#00ff00"> <panel size="1 1"/> <panel size="1 1" color="#0000ff*0.5"/> </model>)",
        "models/fixture.xml");
    EXPECT_EQ(Models::Named("flag")->vertices.front().color, (PackedColor{0, 255, 0, 255}));
    const MeshPtr red = Models::Named("flag", "#ff0000");
    EXPECT_EQ(red->vertices.front().color, (PackedColor{255, 0, 0, 255}));
    // The second panel has a colour of its own and keeps it: half of 255 is 127.5, rounded up to
    // 128.
    EXPECT_EQ(red->vertices.back().color, (PackedColor{0, 0, 128, 255}));
    EXPECT_EQ(Models::Named("flag", "#ff0000"), red) << "equal models must share a mesh to be drawn in one call";
}

TEST(Models, MistakesNameTheirFile) {
    Testing::MountContent();
    Testing::AddContent(R"(<model name="loop"> <part model="loop"/> </model>)", "models/fixture.xml");
    // In turn: an unknown element, an unknown attribute, a colour that does not exist, a missing
    // size, an unknown model, a model that contains itself, and a character that cannot be drawn.
    for (const char* xml :
         {R"(<cube size="1"/>)", R"(<box size="1" colour="red"/>)", R"(<box size="1" color="reed"/>)", R"(<box/>)",
          R"(<part model="nothing"/>)", R"(<part model="loop"/>)", R"(<letters text="%" height="1"/>)"})
        EXPECT_THAT([&] { MeshOf(xml); }, ThrowsMessage<ContentError>(HasSubstr("fixture.xml"))) << xml;
}

}  // namespace
}  // namespace Engine
