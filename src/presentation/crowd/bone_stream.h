#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace CrowdAnimation {

using namespace Engine;

struct BonePose {
    Vec3 position;
    Quat rotation;
};

// What a coordinate is quantised to.
struct BoundedRange {
    float minimum = 0, maximum = 0, precision = 1;
};

// The poses of one clip at one level of detail, frame by frame and bone by bone. Each is seven variable-length
// integers: a position, then which of its rotation's components is largest, then the other three.
class LodAnimFramesData {
public:
    static LodAnimFramesData Compress(std::span<const BonePose> poses, float precision);

    // Decompressed when first asked for. Throws if the stream ends early.
    const std::vector<Mat4>& Frames() const;

    int framesDataLength = 0;
    std::array<BoundedRange, 3> boundedRange;
    std::vector<uint8_t> compressData;

private:
    mutable std::vector<Mat4> frames;
};

}  // namespace CrowdAnimation
