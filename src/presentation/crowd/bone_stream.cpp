/*
 * Packs a clip's bone poses into bytes and unpacks them into matrices. Positions become whole
 * steps of a given precision above the clip's minimum on each axis, and rotations leave out their
 * largest component, which the reader rebuilds from unit length. The stream has no markers, so
 * Compress and Frames must handle the same fields in the same order.
 */
#include "presentation/crowd/bone_stream.h"

#include <stdexcept>

namespace CrowdAnimation {
namespace {

constexpr int kMoreBytes = 0x80, kValueBits = 7;
// No component but a unit quaternion's largest can exceed this; each gets twelve bits.
constexpr float kLargestLesser = 0.70710677f;
constexpr int kRotationZero = 2048;

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 172, 2.
void WriteInteger(std::vector<uint8_t>& bytes, uint32_t value) {
    for (; value >= kMoreBytes; value >>= kValueBits) bytes.push_back(static_cast<uint8_t>(value | kMoreBytes));
    bytes.push_back(static_cast<uint8_t>(value));
}

// Moves the span past what it reads. It throws if the bytes run out or a fifth byte still asks for
// more.
uint32_t ReadInteger(std::span<const uint8_t>& bytes) {
    uint32_t value = 0;
    for (int shift = 0; !bytes.empty() && shift < 32; shift += kValueBits) {
        const uint32_t byte = bytes.front();
        bytes = bytes.subspan(1);
        value |= (byte & ~kMoreBytes) << shift;
        if (byte < kMoreBytes) return value;
    }
    throw std::runtime_error("A clip's bone stream is damaged");
}

void WriteRotation(std::vector<uint8_t>& bytes, Quat rotation) {
    Vec4 parts(rotation.x, rotation.y, rotation.z, rotation.w);
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(parts[i]) > std::abs(parts[largest])) largest = i;
    // A quaternion and its negative are the same rotation. Making the omitted component positive
    // lets the reader take the positive root without a stored sign.
    if (parts[largest] < 0) parts = -parts;
    WriteInteger(bytes, largest);
    for (int i = 0; i < 4; ++i) {
        // A component of 0.5 becomes 1448 + 2048 = 3496. The largest possible one would give 4096,
        // so it is clamped to 4095 to stay within twelve bits.
        const int quantised = RoundToInt(parts[i] / kLargestLesser * kRotationZero) + kRotationZero;
        if (i != largest) WriteInteger(bytes, std::clamp(quantised, 0, 2 * kRotationZero - 1));
    }
}

Quat ReadRotation(std::span<const uint8_t>& bytes) {
    const int largest = std::min(ReadInteger(bytes), 3u);
    Vec4 parts;
    for (int i = 0; i < 4; ++i)
        if (i != largest)
            parts[i] = (static_cast<float>(ReadInteger(bytes)) - kRotationZero) / kRotationZero * kLargestLesser;
    // The omitted component is still zero here, so the dot product sums the other three. Rounding
    // can take that sum past 1, hence the floor under the root.
    parts[largest] = std::sqrt(std::max(1 - glm::dot(parts, parts), 0.0f));
    return {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace

LodAnimFramesData LodAnimFramesData::Compress(std::span<const BonePose> poses, float precision) {
    LodAnimFramesData data;
    // Counts poses, which is frames times bones.
    data.framesDataLength = Count(poses);
    Bounds reach;
    for (const BonePose& pose : poses) reach.Include(pose.position);
    for (int axis = 0; axis < 3; ++axis) data.boundedRange[axis] = {reach.min[axis], reach.max[axis], precision};
    for (const BonePose& pose : poses) {
        // With a minimum of -1 and a precision of 0.01, a coordinate of 0.25 is stored as 125. The
        // precision must be above zero.
        for (int axis = 0; axis < 3; ++axis)
            WriteInteger(data.compressData, RoundToInt((pose.position[axis] - reach.min[axis]) / precision));
        WriteRotation(data.compressData, pose.rotation);
    }
    return data;
}

const std::vector<Mat4>& LodAnimFramesData::Frames() const {
    // The cache has no lock: the first call must finish before other threads read, as StartBake
    // ensures for its worker.
    if (!frames.empty()) return frames;
    std::vector<Mat4> decoded;
    std::span<const uint8_t> bytes = compressData;
    while (Count(decoded) < framesDataLength) {
        Vec3 position;
        for (int axis = 0; axis < 3; ++axis) {
            const BoundedRange& range = boundedRange[axis];
            position[axis] = std::min(ReadInteger(bytes) * range.precision + range.minimum, range.maximum);
        }
        decoded.push_back(Compose(position, ReadRotation(bytes), Vec3(1)));
    }
    if (!decoded.empty()) frames = std::move(decoded);
    return frames;
}

}  // namespace CrowdAnimation
