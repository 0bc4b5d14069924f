#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "presentation/crowd/clip_library.h"

namespace CrowdAnimation {

struct BoneWeight {
    std::array<int, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

// A character at one level of detail. Workers read it, so it never changes once made.
struct CharacterLodData {
    int BoneCount() const { return Count(BindPoses); }

    MeshPtr StaticMesh;
    Vec2 MinMaxBonePosBounds;
    // One for each vertex.
    std::vector<BoneWeight> BoneWeights;
    std::vector<Mat4> BindPoses;
};

struct AnimAlias {
    std::string Alias, AnimName;
};

// One kind of crowd character, with all that it can do.
struct CharacterAsset {
    // The character of that name in content/people. Throws for an unknown name.
    static std::shared_ptr<CharacterAsset> Named(std::string_view name);

    // The first call for a clip starts its bakes, for every level.
    const BakeAnimData& GetBakeAnimData(int animClipIndex, int lodIndex);
    std::optional<int> GetAnimClipIndex(std::string_view animName) const;
    std::optional<int> GetAnimClipIndexByAlias(std::string_view animAlias) const;
    std::optional<int> FindBoneIndex(std::string_view boneName) const;

    std::string name;
    MaterialPtr SourceMaterial;
    std::vector<std::string> BoneNames;
    // The bones that get a socket object.
    std::vector<std::string> ExportBoneNames;
    std::vector<AnimAlias> AnimAliasList;
    // The finest first.
    std::vector<std::shared_ptr<const CharacterLodData>> SkinnedMeshLodList;
    std::vector<AnimClip> AnimClips;
};

}  // namespace CrowdAnimation
