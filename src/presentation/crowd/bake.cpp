/*
 * Bakes animation clips into textures of posed vertices. StartBake reserves a run of texels in an
 * atlas, hands the skinning to a worker and returns a handle at once. FinishBakes, run by the
 * frame loop, copies finished results into their atlases, marks them ready and uploads the atlases
 * that changed. The atlases and the pending list have no lock, so StartBake must be called on the
 * thread that runs FinishBakes.
 */
#include "presentation/crowd/bake.h"

#include <cstring>
#include <deque>
#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/tasks/workers.h"

namespace CrowdAnimation {
namespace {

using Texels = std::vector<uint8_t>;

// However many bakes finish at once, copying and uploading this many holds up no frame.
constexpr int kMostTexelsPerFrame = 200'000;

struct PendingBake {
    std::shared_ptr<BakeAnimData> data;
    std::future<Texels> texels;
};

// A deque, because each BakeAnimData keeps a pointer to its atlas, and adding to the end of a
// deque leaves existing elements where they are. A vector would move them.
std::deque<AnimTexture> animTextures;
std::vector<PendingBake> pendingBakes;

// Takes the first atlas with room, whatever its format, so a change of Accuracy shows only once a
// new atlas is needed. A block can't span atlases, so length must not exceed 2048 * 2048 texels.
AnimTexture& AtlasWithRoomFor(int length) {
    for (AnimTexture& atlas : animTextures)
        if (atlas.AvailableSize() >= length) return atlas;
    constexpr std::array kFormats = {TexelFormat::Rgba8, TexelFormat::Rgba16F, TexelFormat::Rgba32F};
    auto texture =
        std::make_shared<Texture>(AnimTexture::kSide, AnimTexture::kSide, kFormats.at(ToInt(AnimTexture::Accuracy)));
    // Neighbouring texels belong to different vertices, so blending them would give positions that
    // no vertex has.
    texture->filter = TextureFilter::Point;
    texture->isFetchedByTexel = true;
    return animTextures.emplace_back(AnimTexture{.texture = std::move(texture)});
}

void Append(Texels& texels, Vec4 value, TexelFormat format) {
    const auto append = [&](const auto& packed) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&packed);
        texels.insert(texels.end(), bytes, bytes + sizeof packed);
    };
    if (format == TexelFormat::Rgba8) return append(glm::packUnorm4x8(value));
    if (format == TexelFormat::Rgba16F) return append(glm::packHalf4x16(value));
    append(value);
}

// Runs on a worker, which packs the texels too: all that the main thread has left to do is one copy.
Texels Skin(const CharacterLodData& lod, const std::vector<Mat4>& frames, int frameCount, TexelFormat format) {
    const Vec2 range = lod.MinMaxBonePosBounds;
    std::vector<Mat4> skinning(lod.BoneCount());
    Texels texels;
    for (int frame = 0; frame < frameCount; ++frame) {
        for (int bone = 0; bone < lod.BoneCount(); ++bone)
            skinning[bone] = frames.at(frame * lod.BoneCount() + bone) * lod.BindPoses[bone];
        for (int vertex = 0; vertex < lod.StaticMesh->VertexCount(); ++vertex) {
            const Vec4 rest(lod.StaticMesh->vertices[vertex].position, 1);
            const auto& [bones, weights] = lod.BoneWeights.at(vertex);
            Vec4 posed;
            // Influences of zero weight are skipped before the lookup, so their bone index needn't
            // be valid.
            for (int k = 0; k < 4; ++k)
                if (weights[k] != 0) posed += weights[k] * (skinning.at(bones[k]) * rest);
            // Positions are scaled to 0..1 over the level's range: with a range of -2 to 2, a
            // coordinate of 1 is stored as 0.75. Character::ShowPose passes the same range to the
            // renderer.
            Append(texels, Vec4((Vec3(posed) - range.x) / (range.y - range.x), 1), format);
        }
    }
    return texels;
}

void WriteTexels(BakeAnimData& data, const Texels& texels) {
    AnimTexture& atlas = *data.TargetAnimTexture;
    if (!texels.empty()) {
        // A block that starts at x = 2000 with 100 texels touches (2000 + 99) / 2048 + 1 = 2 rows.
        const int rows = (data.StartPos.x + data.Length - 1) / AnimTexture::kSide + 1;
        const auto block = atlas.texture->EditRows(data.StartPos.y, rows);
        std::ranges::copy(texels, block.begin() + data.StartPos.x * atlas.texture->BytesPerTexel());
    }
    atlas.NeedApply = data.Ready = true;
}

void FinishBakes() {
    int written = 0;
    std::erase_if(pendingBakes, [&](PendingBake& bake) {
        // Tested before a write, not after, so a bake larger than the limit still gets through.
        // Two of 150,000 texels go in one frame, and a third waits.
        if (written >= kMostTexelsPerFrame) return false;
        if (bake.texels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Log::Guarded("baking a crowd clip", [&] { WriteTexels(*bake.data, bake.texels.get()); });
        written += bake.data->Length;
        return true;
    });
    for (AnimTexture& atlas : animTextures)
        if (std::exchange(atlas.NeedApply, false)) atlas.texture->Apply();
}

const FrameSystem finishBakes(Phase::Layout, "crowd bakes", &FinishBakes);

}  // namespace

std::shared_ptr<BakeAnimData> StartBake(std::shared_ptr<const CharacterLodData> lod,
                                        std::shared_ptr<const LodAnimFramesData> frames, int frameCount) {
    const int length = lod->StaticMesh->VertexCount() * frameCount;
    AnimTexture& atlas = AtlasWithRoomFor(length);
    const auto data = std::make_shared<BakeAnimData>(BakeAnimData{&atlas, atlas.WritePos(), length});
    atlas.reserved += length;

    Log::Guarded("baking a crowd clip", [&] {
        // Decompressed here, so that the worker only reads.
        const std::shared_ptr<const std::vector<Mat4>> matrices(frames, &frames->Frames());
        const TexelFormat format = atlas.texture->Format();
        // The lambda copies the shared pointers, which keeps the mesh data and matrices alive
        // until the worker is done, even if their asset is dropped.
        pendingBakes.push_back({data, Workers::Run([=] { return Skin(*lod, *matrices, frameCount, format); })});
    });
    return data;
}

int PendingBakeCount() { return Count(pendingBakes); }

}  // namespace CrowdAnimation
