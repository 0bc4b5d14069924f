/*
 * Tests the crowd's baked animation from the stored bone stream to the drawn batches. Bone poses
 * are compressed into a clip, decoded, and baked over several frames into a texture holding every
 * vertex of every pose; a character then needs just a start position and a frame index to be
 * drawn. Asking an asset for a clip and level reserves its texels at once, but they can be read
 * only after the bake is ready. Small assets made in code check exact positions, and shipped ones
 * check the bounds.
 */
#include <gtest/gtest.h>

#include <glm/gtc/packing.hpp>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/crowd/bake.h"
#include "presentation/crowd/character.h"
#include "presentation/crowd/customer_shadows_manager.h"
#include "support/testing.h"

namespace CrowdAnimation {
namespace {

// Bakes advance as frames run. One that fails has to leave the queue as well, or this would never
// return.
void FinishBakes() {
    while (PendingBakeCount() > 0) Testing::RunFrames();
}

Vec4 Texel(const BakeAnimData& bake, int offset) {
    uint64_t packed = 0;
    // Texels are numbered along the rows, so a block may run on into the next row. Each holds four
    // half floats, 8 bytes.
    const size_t number = bake.StartPos.y * AnimTexture::kSide + bake.StartPos.x + offset;
    std::memcpy(&packed, bake.TargetAnimTexture->texture->Bytes().subspan(number * 8, 8).data(), 8);
    return glm::unpackHalf4x16(packed);
}

// Two levels of one bone that rises a unit each frame, for two seconds at two frames a second.
std::shared_ptr<CharacterAsset> RisingAsset(int vertices = 4) {
    // The vertices stand at (-4, 0, 4) in a range of -4 to 4, so once baked their x is 0, their z
    // is 1, and a height h is (h + 4) / 8.
    auto lod = std::make_shared<CharacterLodData>(CharacterLodData{std::make_shared<Mesh>(), {-4, 4}, {}, {Mat4()}});
    lod->StaticMesh->vertices.resize(vertices, {.position = {-4, 0, 4}});
    lod->BoneWeights.resize(vertices);
    const BonePose poses[] = {{kUp * 0.0f}, {kUp}, {kUp * 2.0f}, {kUp * 3.0f}};
    const auto frames = std::make_shared<const LodAnimFramesData>(LodAnimFramesData::Compress(poses, 0.25f));
    // The exported bone `tail` is not among the asset's bones, so a character gets no socket for
    // it. Both levels share the same mesh and frames.
    return std::make_shared<CharacterAsset>(CharacterAsset{.name = "Riser",
                                                           .SourceMaterial = std::make_shared<Material>(),
                                                           .BoneNames = {"root"},
                                                           .ExportBoneNames = {"root", "tail"},
                                                           .AnimAliasList = {{"Up", "Rise"}},
                                                           .SkinnedMeshLodList = {lod, lod},
                                                           .AnimClips = {{"Rise", 2, 2, 4, true, {frames, frames}}}});
}

TEST(BoneStream, DecodesTheStoredFormat) {
    LodAnimFramesData data;
    data.framesDataLength = 1;
    data.boundedRange = {{{-1, 1, 0.5f}, {0, 2, 0.01f}, {0, 2, 1}}};
    data.compressData = {1, 0x96, 0x01, 9, 3, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10};
    // Copied while the data is whole; with its last byte gone, decoding has to throw instead of
    // reading past the end.
    LodAnimFramesData cutShort = data;
    EXPECT_EQ(data.Frames().at(0), Compose({-0.5f, 1.5f, 2}, {}, Vec3(1)));

    cutShort.compressData.pop_back();
    EXPECT_THROW(cutShort.Frames(), std::runtime_error);
}

TEST(BoneStream, KeepsAnyRotation) {
    std::vector<BonePose> poses;
    for (int i = 0; i < 200; ++i)
        poses.push_back({Vec3(i * 0.013f), FromEuler(Vec3(37, 71, 113) * static_cast<float>(i))});
    const LodAnimFramesData data = LodAnimFramesData::Compress(poses, 0.002f);
    for (size_t i = 0; i < poses.size(); ++i) {
        // The point (1, 1, 1) is moved by both the rotation and the position, so an error in
        // either shows here.
        const Vec3 decoded = data.Frames()[i] * Vec4(1);
        EXPECT_LT(glm::distance(decoded, poses[i].position + poses[i].rotation * Vec3(1)), 0.005f) << i;
    }
}

TEST(Bake, WritesEveryLevelIntoConsecutiveBlocks) {
    const auto asset = RisingAsset(600);
    // The order of asking is the order in the atlas. A level takes 600 vertices * 4 frames = 2400
    // texels, so with rows of 2048 the second starts at 352 in row 1.
    const BakeAnimData &fine = asset->GetBakeAnimData(0, 0), &coarse = asset->GetBakeAnimData(0, 1);
    EXPECT_FALSE(fine.Ready);
    EXPECT_EQ(coarse.StartPos, Vec2i(2400 - 2048, 1));
    FinishBakes();
    EXPECT_TRUE(fine.Ready && coarse.Ready);
    // The last vertex of the last frame, where the bone is 3 units up: (3 + 4) / 8 = 7 / 8.
    EXPECT_EQ(Texel(coarse, 3 * 600 + 599), Vec4(0, 7 / 8.0f, 1, 1));
    // Two levels take 4800 texels, which reach into the third row.
    EXPECT_EQ(fine.TargetAnimTexture->texture->TakeAppliedRows().end, 3) << "only written rows are uploaded";
}

TEST(Bake, OpensANewAtlasForWhatDoesNotFitAndSurvivesAFailure) {
    const auto small = RisingAsset(4), large = RisingAsset(100), broken = RisingAsset(4);
    AnimTexture* first = small->GetBakeAnimData(0, 0).TargetAnimTexture;
    // Leaves 100 texels free. The large asset needs 100 * 4 = 400 and goes elsewhere, but a small
    // one must still find room here.
    first->reserved = AnimTexture::kSide * AnimTexture::kSide - 100;
    EXPECT_NE(large->GetBakeAnimData(0, 0).TargetAnimTexture, first);

    Testing::ExpectError("baking a crowd clip");
    // The clip now claims five frames while its data holds four, so its bake fails.
    broken->AnimClips[0].FrameCount = 5;
    EXPECT_EQ(broken->GetBakeAnimData(0, 0).TargetAnimTexture, first);
    FinishBakes();
    EXPECT_FALSE(broken->GetBakeAnimData(0, 0).Ready);
    EXPECT_TRUE(large->GetBakeAnimData(0, 0).Ready);
}

TEST(Bake, EveryPoseOfEveryShippedCharacterIsWithinBounds) {
    Testing::MountContent();
    int characters = 0;
    for (const std::string& address : Resources::Addresses("people/")) {
        const NodePtr node = Resources::FindNode(address);
        if (node->tag != "character") continue;
        ++characters;
        const auto asset = CharacterAsset::Named(node->Get("name"));
        for (int clip = 0; clip < Count(asset->AnimClips); ++clip) {
            const BakeAnimData& bake = asset->GetBakeAnimData(clip, 0);
            FinishBakes();
            Bounds reach;
            for (int texel = 0; texel < bake.Length; ++texel) reach.Include(Vec3(Texel(bake, texel)));
            // The comparison is strict, as a pose that touches 0 or 1 has no room left in its
            // range.
            EXPECT_TRUE(glm::all(glm::greaterThan(reach.min, Vec3(0)) && glm::lessThan(reach.max, Vec3(1))))
                << address << " " << asset->AnimClips[clip].Name;
        }
    }
    // Without this the test would pass if no character were found at all.
    EXPECT_GE(characters, 7);
}

TEST(CharacterPlayback, KeepsItsOwnClock) {
    const Ref<Character> character = GameObject::Create("Riser")->AddComponent<Character>();
    character->SetAsset(RisingAsset());
    const auto play = [&](std::optional<bool> loop, float speed) {
        character->PlayAnim("Up", loop, speed);
        // Five steps of half a second make 2.5 seconds. The looping clip of 2 seconds wraps to
        // 0.5, half speed backwards gives -1.25, and without a loop the time stops at 2 on the
        // last frame. With no loop given, the clip's own setting holds.
        for (int step = 0; step < 5; ++step) character->ManualUpdate(0.5f);
        return std::pair(character->AnimTime(), character->FrameIndex());
    };
    EXPECT_EQ(play({}, 1), std::pair(0.5f, 0));
    EXPECT_EQ(play({}, -0.5f), std::pair(-1.25f, 0));
    EXPECT_EQ(play(false, 1), std::pair(2.0f, 3));
    EXPECT_EQ(character->Object().ChildCount(), 1);
    EXPECT_EQ(character->Find("BoneSocket_root")->LocalPosition(), kUp * 3.0f);

    FinishBakes();
    character->SwitchLod(1);
    Testing::ExpectError("Asset:Riser 找不到动画:Fly");
    // An unknown clip is logged and changes nothing, so the last pose stays. Level 1 starts at
    // texel 16, after the 4 vertices * 4 frames of level 0.
    character->PlayAnim("Fly");
    const AnimBlock& block = character->GetComponent<MeshRenderer>()->animBlock;
    EXPECT_TRUE(block.isAnim);
    EXPECT_EQ(block.frameIndex, 3);
    EXPECT_EQ(block.startPos, Vec2i(16, 0));
}

TEST(CharacterPlayback, ACrowdIsOneDrawAKindAndOneForItsShadows) {
    Testing::MountContent();
    const Ref<GameObject> scene = Testing::Build(R"(
        <node>
          <node class="Camera" position="0 50 -50" rotation="45 0 0"/>
          <node class="PellixCustomerShadowsManager" shadowMaterial="blob-shadow" width="2"/>
          <repeat count="60"> <person character="${pick(i, 'student', 'granny', 'punk')}"/> </repeat>
        </node>)");
    int count = 0;
    for (const auto& character : scene->GetComponentsInChildren<Character>()) {
        // Neighbours play different clips, yet people of one kind must still share a draw: three
        // kinds and the shadows make four batches.
        character->PlayAnim(++count % 2 ? "Walk" : "Sit");
        EXPECT_EQ(character->Object().ChildCount(), 0) << "its bones live in the baked poses, not in objects";
    }
    const auto shadows = Pellix::PellixCustomerShadowsManager::Instance();
    // More than can be held: of these 700 shadows 675 are drawn.
    for (int i = 0; i < 700; ++i) shadows->Show(Vec3(1, 0, 5));
    shadows->DrawMeshDirect();

    RenderList list;
    list.Collect(*Camera::Main());
    ASSERT_EQ(list.Batches().size(), 4u);
    const RenderList::Batch& blobs = list.Batches().back();
    ASSERT_EQ(blobs.instances.size(), 675u);
    // The blob is 2 wide and 1 deep, so its corner is 1 left of and half a unit before (1, 0, 5),
    // and it floats 0.1 above the ground.
    EXPECT_EQ(Vec3(blobs.instances[0].Transform() * Vec4(blobs.mesh->vertices[0].position, 1)), Vec3(0, 0.1f, 4.5f));
    // Shadows last for one draw: with none shown since, the batch is gone.
    shadows->DrawMeshDirect();
    list.Collect(*Camera::Main());
    EXPECT_EQ(list.Batches().size(), 3u);

    // Shadows given as matrices reach the list without DrawMeshDirect, are capped at 1001, and are
    // used up by one Collect.
    for (int i = 0; i < 1100; ++i) shadows->Show(Mat4());
    list.Collect(*Camera::Main());
    EXPECT_EQ(list.Batches().back().instances.size(), 1001u);
    list.Collect(*Camera::Main());
    EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace CrowdAnimation
