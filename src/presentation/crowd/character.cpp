/*
 * Plays baked clips on a crowd character's mesh. TrySetClip finds a clip by name and takes its
 * bake for the current level of detail, Advance turns time into a frame, and ShowPose gives the
 * renderer that frame and its place in the atlas. Changes of asset, level or clip raise
 * needUpdateGpuAnimState, so that the pose is sent again even when the frame number stays the
 * same. Bone sockets are child objects placed from the same frame, for whatever is attached to
 * them.
 */
#include "presentation/crowd/character.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "presentation/crowd/bake.h"

namespace CrowdAnimation {
namespace {

// One material for each mesh, source and atlas, each in a render queue of its own, so that it makes one draw.
const MaterialPtr& GetMaterial(const MeshPtr& mesh, const MaterialPtr& source, const TexturePtr& atlas) {
    // Keeps every material made until the program ends, along with the mesh, source and atlas in
    // its key.
    static std::map<std::tuple<MeshPtr, MaterialPtr, TexturePtr>, MaterialPtr> materials;
    static int nextRenderQueue = Material::kOpaqueQueue;
    // Without an atlas the mesh is left out of the key, so all such characters with one source
    // share one entry.
    MaterialPtr& material = materials[{atlas ? mesh : nullptr, source, atlas}];
    if (!material) {
        // An atlas needs a copy, since setting it on the source would change every other user of
        // that material. Without one the source itself is used.
        material = atlas ? std::make_shared<Material>(*source) : source;
        material->animTexture = atlas;
        material->renderQueue = nextRenderQueue++;
    }
    return material;
}

}  // namespace

REGISTER_COMPONENT(Character);

void Character::OnCreate() {
    renderer = Object().GetOrAddComponent<MeshRenderer>();
    renderer->shadow = Shadow::None;
    UpdateMesh();
    InitBoneSocket();
}

void Character::SetAsset(std::shared_ptr<CharacterAsset> value) {
    asset = std::move(value);
    // The clip and bake point into the old asset and mustn't outlive it. nameOrAlias stays, so
    // UpdateMesh resumes the clip of the same name if the new asset has one.
    state.clip = nullptr;
    state.bake = nullptr;
    // Before OnCreate there is nothing to show yet. The asset is just stored, and OnCreate does
    // the rest.
    if (!renderer) return;
    // Old sockets are hidden, not destroyed, and InitBoneSocket turns on again those that it finds
    // by name.
    for (const BoneSocket& socket : std::exchange(boneSockets, {})) socket.object->SetActive(false);
    UpdateMesh();
    InitBoneSocket();
}

void Character::ResetAnimState() { ResetAnimState(state); }

void Character::ResetAnimState(AnimState& played) {
    played = {};
    nameOrAlias.clear();
    UpdateMaterial(played);
}

void Character::PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop, float speed, bool resetTime) {
    PlayAnim(state, animNameOrAlias, loop, speed, resetTime);
}

void Character::PlayAnim(AnimState& played, std::string_view animNameOrAlias, std::optional<bool> loop, float speed,
                         bool resetTime) {
    if (!asset) return;
    // Left unset, looping is decided by the clip's own IsLoop in Advance.
    played.loop = loop;
    played.speed = speed;
    if (resetTime) played.time = 0;
    if (!TrySetClip(played, animNameOrAlias))
        return Log::Error("Asset:" + asset->name + " 找不到动画:" + std::string(animNameOrAlias));
    played.time = 0;
    nameOrAlias = animNameOrAlias;
}

bool Character::TrySetClip(AnimState& played, std::string_view animNameOrAlias) {
    // Aliases come first, so an alias hides a clip that has the same name.
    std::optional<int> index = asset->GetAnimClipIndexByAlias(animNameOrAlias);
    if (!index) index = asset->GetAnimClipIndex(animNameOrAlias);
    if (!index) return false;
    played.clip = &asset->AnimClips[*index];
    played.bake = &asset->GetBakeAnimData(*index, currentLod);
    // The new clip may be shorter: frame 30 becomes 19 in a clip of 20 frames. Sockets can read
    // this index before Advance sets it again.
    played.frameIndex = std::max(std::min(played.frameIndex, played.clip->FrameCount - 1), 0);
    UpdateMaterial(played);
    return true;
}

void Character::SwitchLod(int lodIndex) {
    // Without a renderer the level is only remembered, for OnCreate to use.
    if (std::exchange(currentLod, lodIndex) != lodIndex && renderer) UpdateMesh();
}

void Character::UpdateMesh() {
    renderer->mesh = asset ? asset->SkinnedMeshLodList.at(currentLod)->StaticMesh : nullptr;
    // Bakes belong to one level of detail, so the clip is looked up again by name. Its time, speed
    // and looping carry on, and if it isn't found the state is reset.
    if (!asset || !TrySetClip(state, nameOrAlias)) ResetAnimState();
    UpdateGpuAnimState();
}

void Character::UpdateMaterial(const AnimState& played) {
    needUpdateGpuAnimState = true;
    if (!renderer) return;
    if (!asset || !asset->SourceMaterial) return renderer->material.reset();
    const TexturePtr atlas = played.bake ? played.bake->TargetAnimTexture->texture : nullptr;
    renderer->material = GetMaterial(renderer->mesh, asset->SourceMaterial, atlas);
}

void Character::ManualUpdate(float deltaTime) {
    // Adds to the flag rather than setting it, so a request made by UpdateMaterial since the last
    // update isn't lost.
    needUpdateGpuAnimState |= Advance(state, deltaTime);
    if (needUpdateGpuAnimState) UpdateGpuAnimState();
}

bool Character::Advance(AnimState& played, float deltaTime) {
    if (!played.clip) return false;
    const AnimClip& clip = *played.clip;
    // The frame comes from the time before this step, so a clip started at 0 shows its first
    // frame. At 30 frames a second, 0.5 gives frame 15.
    const int frame = std::max(std::min(static_cast<int>(played.time * clip.FrameRate), clip.FrameCount - 1), 0);
    const bool changed = std::exchange(played.frameIndex, frame) != frame;
    played.time += deltaTime * played.speed;
    // A clip that doesn't loop stops at its end and holds the last frame. A looping one keeps the
    // excess: 1.25 in a clip of length 1 becomes 0.25.
    if (!played.loop.value_or(clip.IsLoop))
        played.time = std::clamp(played.time, 0.0f, clip.Length);
    else if (std::abs(played.time) >= clip.Length)
        played.time = std::fmod(played.time, clip.Length);
    return changed;
}

// Until its bake is ready, the character stands at rest.
void Character::ShowPose(const AnimState& played) {
    needUpdateGpuAnimState = false;
    UpdateBondSocketPos(played);
    renderer->animBlock = {};
    if (!played.bake || !played.bake->Ready) return;
    // Skin writes all vertices of one frame before the next, so with 500 vertices frame 3 begins
    // 1500 texels after startPos.
    renderer->animBlock = {.isAnim = true,
                           .frameIndex = played.frameIndex,
                           .vertexCount = renderer->mesh->VertexCount(),
                           .startPos = played.bake->StartPos,
                           .minMaxBonePosBounds = asset->SkinnedMeshLodList[currentLod]->MinMaxBonePosBounds};
}

void Character::InitBoneSocket() {
    if (!asset) return;
    for (const std::string& boneName : asset->ExportBoneNames) {
        const std::optional<int> bone = asset->FindBoneIndex(boneName);
        // An exported name that this asset's skeleton lacks gets no socket.
        if (!bone) continue;
        const std::string socketName = "BoneSocket_" + boneName;
        Ref<GameObject> socket = Object().Find(socketName);
        if (!socket) socket = GameObject::Create(socketName, &Object());
        socket->SetActive(true);
        boneSockets.push_back({*bone, socket});
    }
    UpdateBondSocketPos(state);
}

void Character::UpdateBondSocketPos(const AnimState& played) const {
    for (const auto& [bone, socket] : boneSockets) {
        // Sockets use the finest level whatever currentLod is, so they don't shift when the level
        // changes.
        const CharacterLodData& finest = *asset->SkinnedMeshLodList[0];
        // With no clip, the inverse of the bind pose gives the bone's place at rest.
        const Mat4 pose =
            played.clip ? played.clip->LodAnimFrames[0]->Frames().at(played.frameIndex * finest.BoneCount() + bone)
                        : glm::inverse(finest.BindPoses[bone]);
        socket->SetLocalPosition(pose[3]);
        // The cast needs a matrix without scale, which holds for a clip's frames, as they are
        // composed with a scale of 1.
        socket->SetLocalRotation(glm::quat_cast(pose));
    }
}

}  // namespace CrowdAnimation
