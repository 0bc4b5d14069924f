/*
 * Turns a character's node into a CharacterAsset and answers lookups on it by name. BuildCharacter
 * copies the skeleton and clips from one shared library, then BuildBody welds the node's bone
 * groups into a single mesh. Baking waits until GetBakeAnimData is first asked for a clip.
 */
#include "presentation/crowd/character_asset.h"

#include "engine/assets/named_assets.h"
#include "engine/assets/node_reader.h"
#include "engine/models/models.h"
#include "presentation/crowd/bake.h"

namespace CrowdAnimation {
namespace {

template <class List, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, std::string_view name, Projection nameOf = {}) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

const ClipLibrary& SharedClips() {
    // Read once, on first use. If Read throws, the static stays unset and the next call tries
    // again.
    static const ClipLibrary library = ClipLibrary::Read(Resources::ReadFile(ClipLibrary::kFile).value_or(""));
    return library;
}

// The crowd shader needs no normals, so faces can share their corners: a third of the vertices to bake and to draw.
void AddWelded(const Mesh& piece, int bone, CharacterLodData& lod) {
    std::vector<Vertex>& vertices = lod.StaticMesh->vertices;
    const size_t first = vertices.size();
    for (const uint32_t index : piece.indices) {
        const Vertex& corner = piece.vertices[index];
        // The search starts at this piece's first vertex, so corners are shared within one group
        // only: a corner shared with another bone's group could not take that bone's weight as
        // well.
        const auto same = std::find_if(vertices.begin() + first, vertices.end(), [&](const Vertex& other) {
            return other.position == corner.position && other.color == corner.color;
        });
        // A new corner gets the index it is about to take, as end minus begin is the present
        // count. This must precede push_back, which may invalidate the iterator.
        lod.StaticMesh->indices.push_back(same - vertices.begin());
        if (same == vertices.end()) vertices.push_back(corner);
    }
    // Only the vertices just added get this bone, at full weight; earlier ones keep theirs.
    lod.BoneWeights.resize(vertices.size(), {.bones = {bone}});
}

std::shared_ptr<const CharacterLodData> BuildBody(const Node& node, const CharacterAsset& asset) {
    auto lod = std::make_shared<CharacterLodData>();
    lod->StaticMesh = std::make_shared<Mesh>(asset.name);
    lod->MinMaxBonePosBounds = SharedClips().poseBounds;
    // Moves a vertex into the joint's own space: with the joint at height 2, a vertex at height 3
    // lands at 1.
    for (const Vec3& joint : SharedClips().joints) lod->BindPoses.push_back(Compose(-joint, {}, Vec3(1)));
    for (const NodePtr& part : node.children) {
        const std::optional<int> bone = asset.FindBoneIndex(part->Get("name"));
        if (part->tag != "bone" || !bone)
            part->Fail("a character is made of <bone> groups named for the skeleton's joints");
        Mesh piece;
        Models::AddChildren(*part, {.mesh = &piece});
        AddWelded(piece, *bone, *lod);
    }
    lod->StaticMesh->Apply();
    return lod;
}

std::shared_ptr<CharacterAsset> BuildCharacter(const Node& node) {
    NodeReader reader(node);
    auto asset = std::make_shared<CharacterAsset>();
    asset->name = reader.Require<std::string>("name");
    reader.Read("sockets", asset->ExportBoneNames);
    reader.Finish();
    asset->SourceMaterial = Material::Named("crowd");
    asset->BoneNames = SharedClips().boneNames;
    asset->AnimClips = SharedClips().clips;
    // BuildBody looks bones up in BoneNames, so those must be filled first.
    asset->SkinnedMeshLodList = {BuildBody(node, *asset)};
    return asset;
}

}  // namespace

std::shared_ptr<CharacterAsset> CharacterAsset::Named(std::string_view name) {
    static NamedAssets<CharacterAsset> characters("people/", BuildCharacter);
    return characters.Get(name);
}

const BakeAnimData& CharacterAsset::GetBakeAnimData(int animClipIndex, int lodIndex) {
    AnimClip& clip = AnimClips.at(animClipIndex);
    // Goes on from the levels already started. With one level, the first call bakes level 0 and
    // the next finds size 1 and starts nothing.
    for (size_t level = clip.LodAnimDataList.size(); level < SkinnedMeshLodList.size(); ++level)
        clip.LodAnimDataList.push_back(
            StartBake(SkinnedMeshLodList[level], clip.LodAnimFrames.at(level), clip.FrameCount));
    return *clip.LodAnimDataList.at(lodIndex);
}

std::optional<int> CharacterAsset::GetAnimClipIndex(std::string_view animName) const {
    return IndexOf(AnimClips, animName, &AnimClip::Name);
}

std::optional<int> CharacterAsset::GetAnimClipIndexByAlias(std::string_view animAlias) const {
    const std::optional<int> alias = IndexOf(AnimAliasList, animAlias, &AnimAlias::Alias);
    // Empty when the alias is unknown, or when it names a clip the asset lacks.
    return alias ? GetAnimClipIndex(AnimAliasList[*alias].AnimName) : std::nullopt;
}

std::optional<int> CharacterAsset::FindBoneIndex(std::string_view boneName) const {
    return IndexOf(BoneNames, boneName);
}

}  // namespace CrowdAnimation
