#pragma once

#include "presentation/crowd/character_asset.h"

namespace CrowdAnimation {

// The texel format of atlases: 8 bits a channel, 16-bit floats or 32-bit floats.
enum class AnimAccuracy { Low, Medium, High };

// An atlas of posed vertices, shared by all characters. Space is handed out in row order and never given back.
struct AnimTexture {
    static constexpr int kSide = 2048;
    // For atlases made from now on.
    static inline AnimAccuracy Accuracy = AnimAccuracy::Medium;

    Vec2i WritePos() const { return {reserved % kSide, reserved / kSide}; }
    int AvailableSize() const { return kSide * kSide - reserved; }

    TexturePtr texture;
    int reserved = 0;
    bool NeedApply = false;
};

// One clip at one level of detail: a texel for each vertex of each frame.
struct BakeAnimData {
    AnimTexture* TargetAnimTexture = nullptr;
    Vec2i StartPos;
    int Length = 0;
    // Set at the end of the frame in which its worker is found to have finished.
    bool Ready = false;
};

// Reserves a block and skins the clip on a worker. A bake that fails is logged and never becomes ready.
std::shared_ptr<BakeAnimData> StartBake(std::shared_ptr<const CharacterLodData> lod,
                                        std::shared_ptr<const LodAnimFramesData> frames, int frameCount);
int PendingBakeCount();

}  // namespace CrowdAnimation
