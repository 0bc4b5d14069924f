/*
 * Turns clips written as a few keys per bone into compressed poses for every frame. The skeleton
 * is flattened into parallel arrays, and a bone's index means the same bone in the names, joints,
 * parents, motions and the poses of a frame. SampleClip reads a clip's keys into motions, and
 * AddFrame chains them from parent to child once per frame. The skeleton has to be read before the
 * first clip, since it supplies the bones, the frame rate and the precision.
 */
#include <numbers>

#include "content/common/step.h"
#include "engine/assets/expander.h"
#include "engine/assets/files.h"
#include "engine/assets/node_reader.h"
#include "presentation/crowd/clip_library.h"

using namespace CrowdAnimation;

namespace {

constexpr int kNoParent = -1;

struct Skeleton {
    ClipLibrary library;
    // A parent always comes before its children.
    std::vector<int> parents;
    float fps = 0, precision = 0;
};

// Values for x, y and z, each spread evenly over a loop.
struct Track {
    // The keys are evenly spaced and the last one blends back into the first, so a loop has no
    // seam. A cosine eases each step. With keys 0 and 10, phase 0.25 lies halfway from 0 to 10 and
    // gives 5, and phase 0.75 lies halfway back and gives 5 again.
    Vec3 At(float phase) const {
        Vec3 value;
        for (int axis = 0; axis < 3; ++axis) {
            const std::vector<float>& values = axes[axis];
            if (values.empty()) continue;
            const float place = phase * Count(values);
            const int key = FloorToInt(place);
            const float blend = (1 - std::cos((place - key) * std::numbers::pi_v<float>)) / 2;
            value[axis] = Lerp(values[key % values.size()], values[(key + 1) % values.size()], blend);
        }
        return value;
    }

    std::array<std::vector<float>, 3> axes;
};

struct BoneMotion {
    Track turn, move;
};

// Walks depth first and adds a joint before its children, which keeps parents ahead in the arrays;
// AddFrame relies on that. The index handed down is that of the joint just added.
void AddJoints(const Node& node, int parent, Skeleton& skeleton) {
    for (const NodePtr& joint : node.children) {
        NodeReader reader(*joint);
        skeleton.library.boneNames.push_back(reader.Require<std::string>("name"));
        skeleton.library.joints.push_back(reader.Require<Vec3>("at"));
        skeleton.parents.push_back(parent);
        reader.Finish();
        AddJoints(*joint, Count(skeleton.parents) - 1, skeleton);
    }
}

Skeleton ReadSkeleton(const Node& node) {
    NodeReader reader(node);
    Skeleton skeleton{.fps = reader.Require<float>("fps"), .precision = reader.Require<float>("precision")};
    skeleton.library.poseBounds = reader.Require<Vec2>("bounds");
    AddJoints(node, kNoParent, skeleton);
    return skeleton;
}

// The result has one entry per bone, in skeleton order. A bone that the clip doesn't mention keeps
// empty tracks, and a second node of the same kind for a bone adds its keys after the first's.
std::vector<BoneMotion> ReadMotions(const Node& clip, const std::vector<std::string>& bones) {
    std::vector<BoneMotion> motions(bones.size());
    for (const NodePtr& node : clip.children) {
        if (node->tag != "turn" && node->tag != "move") node->Fail("a clip is made of <turn> and <move>");
        NodeReader reader(*node);
        const auto bone = std::ranges::find(bones, reader.Require<std::string>("bone"));
        if (bone == bones.end()) node->Fail("the skeleton has no such bone");
        BoneMotion& motion = motions[bone - bones.begin()];
        Track& track = node->tag == "turn" ? motion.turn : motion.move;
        for (int axis = 0; axis < 3; ++axis) {
            const auto values = reader.Get<std::string>(std::string(1, "xyz"[axis]));
            for (const std::string_view value : SplitList(values, ' '))
                track.axes[axis].push_back(ParseAs<float>(value));
        }
        reader.Finish();
    }
    return motions;
}

// Appends one pose per bone, each relative to the skeleton's origin rather than to its parent. The
// poses of earlier frames are already in the list, so a parent is found at first + parent.
void AddFrame(const Skeleton& skeleton, const std::vector<BoneMotion>& motions, float phase,
              std::vector<BonePose>& poses) {
    const std::vector<Vec3>& joints = skeleton.library.joints;
    const size_t first = poses.size();
    for (size_t bone = 0; bone < motions.size(); ++bone) {
        const int parent = skeleton.parents[bone];
        const BonePose base = parent == kNoParent ? BonePose{} : poses[first + parent];
        // Joints are given in the skeleton's space, so subtracting the parent's leaves the bone's
        // own offset, to which the clip's move is added before the parent's rotation turns both.
        const Vec3 offset =
            joints[bone] - (parent == kNoParent ? Vec3{} : joints[parent]) + motions[bone].move.At(phase);
        poses.push_back(
            {base.position + base.rotation * offset, base.rotation * FromEuler(motions[bone].turn.At(phase))});
    }
}

AnimClip SampleClip(const Node& node, const Skeleton& skeleton) {
    NodeReader reader(node);
    AnimClip clip{.Name = reader.Require<std::string>("name"), .Length = reader.Require<float>("length")};
    reader.Finish();
    if (clip.Length <= 0) node.Fail("a clip needs a length above 0");
    // Rounding up and then deriving the rate makes the frames fill the length exactly: 0.75 s at
    // 30 fps gives 23 frames at about 30.67 fps.
    clip.FrameCount = CeilToInt(clip.Length * skeleton.fps);
    clip.FrameRate = clip.FrameCount / clip.Length;

    const std::vector<BoneMotion> motions = ReadMotions(node, skeleton.library.boneNames);
    std::vector<BonePose> poses;
    for (int frame = 0; frame < clip.FrameCount; ++frame)
        AddFrame(skeleton, motions, static_cast<float>(frame) / clip.FrameCount, poses);
    clip.LodAnimFrames = {std::make_shared<LodAnimFramesData>(LodAnimFramesData::Compress(poses, skeleton.precision))};
    return clip;
}

// Samples every clip on the skeleton and writes them as compressed bone streams.
void CompilePeople(const Content::Folders& folders) {
    Expander expander;
    expander.AddFolder(folders.source);
    Skeleton skeleton = ReadSkeleton(*expander.Expand("people/skeleton").at(0).node);
    for (const Expander::Resource& resource : expander.Expand("people/"))
        if (resource.node->tag == "clip") skeleton.library.clips.push_back(SampleClip(*resource.node, skeleton));
    Files::Write(folders.output / ClipLibrary::kFile, skeleton.library.Write());
}

}  // namespace

int main(int argc, char** argv) { return Content::RunStep(argc, argv, CompilePeople); }
