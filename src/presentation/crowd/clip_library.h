#pragma once

#include <memory>
#include <string>

#include "presentation/crowd/bone_stream.h"

namespace CrowdAnimation {

struct BakeAnimData;

struct AnimClip {
    std::string Name;
    float Length = 0, FrameRate = 0;
    int FrameCount = 0;
    bool IsLoop = true;
    // One for each level of detail. Characters on one skeleton share them.
    std::vector<std::shared_ptr<const LodAnimFramesData>> LodAnimFrames;
    // Likewise, once the clip has first been played.
    std::vector<std::shared_ptr<BakeAnimData>> LodAnimDataList;
};

// The skeleton that all people share and its clips, as the content build writes them.
struct ClipLibrary {
    static constexpr std::string_view kFile = "people/clips.bin";

    // Throws ContentError when the bytes are damaged.
    static ClipLibrary Read(std::string_view bytes);
    std::string Write() const;

    std::vector<std::string> boneNames;
    // Where each bone's joint lies at rest.
    std::vector<Vec3> joints;
    // No coordinate of any posed vertex lies outside this range.
    Vec2 poseBounds;
    std::vector<AnimClip> clips;
};

}  // namespace CrowdAnimation
