/*
 * Tests how still models are merged into shared meshes by grid cell, and how flip-book signs share
 * one animated mesh. A model handed to the grid manager is combined when frames run; its own
 * renderer is then switched off and a batch under the model merger manager draws it. The tests
 * read the result from renderers, vertex counts and mesh versions. The managers are reached
 * through their Instance() calls, so the fixture's scene must be built first.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "presentation/batching/flip_book.h"
#include "presentation/batching/grid_model_merger_manager.h"
#include "presentation/batching/model_merger_manager.h"
#include "support/testing.h"

namespace Pellix {
namespace {

using Testing::Build;
using Testing::RunFrames;

class BatchingTest : public testing::Test {
protected:
    BatchingTest() {
        Testing::MountContent();
        Build(R"(<node>
                   <node class="Camera" position="0 50 -50" rotation="45 0 0"/>
                   <node class="PellixGridModelMergerManager"> <item of="GridConfigs"/> </node>
                   <node class="PellixFlipBookManager" playSpeed="1" row="2" col="4" material="flip-book"/>
                 </node>)");
    }

    // AddModel alone is not enough to see a result: the frames that follow do the merging.
    static Ref<GameObject> Merge(std::string_view attributes, std::string_view shape = R"(<floor size="2 2"/>)") {
        const Ref<GameObject> model = Build(fmt::format("<mesh {}>{}</mesh>", attributes, shape));
        PellixGridModelMergerManager::Instance()->AddModel(*model);
        RunFrames();
        return model;
    }
    // Batches that were cleared stay in the scene with their renderer off, so those are dropped
    // here.
    static std::vector<Ref<MeshRenderer>> ShownBatches() {
        auto batches = PellixModelMergerManager::Instance()->Object().GetComponentsInChildren<MeshRenderer>();
        std::erase_if(batches, [](const auto& batch) { return !batch->IsEnabled(); });
        return batches;
    }
    static const Mesh& FlipBookMesh() { return *PellixFlipBookManager::Instance()->GetComponent<MeshRenderer>()->mesh; }
};

TEST_F(BatchingTest, MergesOnlyWhatMayBeMerged) {
    // The longest side decides and not the area: 50 by 50 is merged, and so is a strip of 75, but
    // a strip of 76 is not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", R"(<floor size="50 50" tile="1"/>)", true},
        {"", R"(<floor size="75 1" tile="1"/>)", true},
        {"", R"(<floor size="76 1" tile="1"/>)", false},
        {R"(material="prop")", R"(<floor size="1 1"/>)", false},
        {R"(tag="NoMeshMerger")", R"(<floor size="1 1"/>)", false},
        {R"(active="false")", R"(<floor size="1 1"/>)", false},
    };
    for (const auto& [attributes, shape, isMerged] : cases)
        EXPECT_EQ(!Merge(attributes, shape)->GetComponent<MeshRenderer>()->IsEnabled(), isMerged)
            << attributes << shape;
}

TEST_F(BatchingTest, AChangeRecombinesItsOwnCellAlone) {
    const Ref<GameObject> bench = Merge(R"(position="5 0 20")");
    Merge(R"(position="8 1 20")");
    Merge(R"(position="-90 0 20")");
    // Adding the same model again must not double it: the near cell has two floors of 4 vertices,
    // so 8 and not 12.
    PellixGridModelMergerManager::Instance()->AddModel(*bench);
    RunFrames();
    const auto batches = ShownBatches();
    ASSERT_EQ(batches.size(), 2u);
    // The order of the batches is not relied on; the near one is known by its 8 vertices.
    const bool benchIsFirst = batches[0]->mesh->VertexCount() == 8;
    const MeshRenderer &near = *batches[benchIsFirst ? 0 : 1], &far = *batches[benchIsFirst ? 1 : 0];
    ASSERT_EQ(near.mesh->VertexCount(), 8);
    EXPECT_EQ(near.Name(), "ModelMerger_SceneModelMerger_50_3_4_0_world");

    const uint64_t untouched = far.mesh->Version();
    bench->SetActive(false);
    PellixGridModelMergerManager::Instance()->RemoveModel(*bench);
    RunFrames();
    EXPECT_EQ(near.mesh->VertexCount(), 4);
    // The centre shows which floor is left: the one at height 1, not the bench.
    EXPECT_LT(glm::distance(near.WorldBounds().Center(), Vec3(8, 1, 20)), 1e-3f);
    EXPECT_EQ(far.mesh->Version(), untouched);
}

TEST_F(BatchingTest, LevelsOfDetailSwitchAndBatchesAreReused) {
    PellixModelMergerManager& merger = *PellixModelMergerManager::Instance();
    Merge("");
    merger.SwitchLod(1);
    ASSERT_EQ(ShownBatches().size(), 1u);
    // The number before `world` in a batch's name is the level of detail, 0 in the test above and
    // 1 here.
    EXPECT_TRUE(ShownBatches()[0]->Name().ends_with("_1_world"));

    merger.ClearAll();
    EXPECT_TRUE(ShownBatches().empty());
    Merge(R"(position="-90 0 20")");
    // The count takes in batches that are switched off, so it would go past two if the other cell
    // got new objects beside the cleared ones.
    EXPECT_EQ(merger.Object().ChildCount(), 2);
    EXPECT_EQ(ShownBatches().at(0)->mesh->VertexCount(), 4);
}

TEST_F(BatchingTest, FlipBooksTurnTogetherWhileInView) {
    const Ref<GameObject> signs =
        Build(R"(<node><repeat count="50"><flip-book startIndex="3" frameCount="4"/></repeat></node>)");
    // The sheet has 4 columns and 2 rows, so a picture is 0.25 by 0.5. After 0.9 seconds the signs
    // still show picture 3, the last of the upper row, at 3 * 0.25 = 0.75. Fifty signs of 6
    // indices make 300.
    RunFrames(9, 0.1f);
    ASSERT_EQ(FlipBookMesh().indices.size(), 300u);
    EXPECT_EQ(FlipBookMesh().vertices[0].uv, Vec2(0.75f, 0.5f));
    // At 3.5 seconds three pictures have passed, and picture 6 starts at (0.5, 0). Vertex 198 is
    // the opposite corner of the last sign, 49 * 4 + 2, so its corner is one picture size further
    // on.
    RunFrames(26, 0.1f);
    EXPECT_EQ(FlipBookMesh().vertices[0].uv, Vec2(0.5f, 0));
    EXPECT_EQ(FlipBookMesh().vertices[198].uv, Vec2(0.75f, 0.5f));

    // Another second would bring the signs back to picture 3, so the unchanged corner shows that
    // the mesh rests while out of view.
    Camera::Main()->Object().SetPosition({500, 50, -50});
    RunFrames(10, 0.1f);
    EXPECT_EQ(FlipBookMesh().vertices[0].uv, Vec2(0.5f, 0));
    signs->SetActive(false);
    RunFrames();
    EXPECT_EQ(FlipBookMesh().VertexCount(), 0) << "the last sign switched off must go";
}

}  // namespace
}  // namespace Pellix
