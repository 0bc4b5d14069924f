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
    static std::map<std::tuple<MeshPtr, MaterialPtr, TexturePtr>, MaterialPtr> materials;
    static int nextRenderQueue = Material::kOpaqueQueue;
    MaterialPtr& material = materials[{atlas ? mesh : nullptr, source, atlas}];
    if (!material) {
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
    state.clip = nullptr;
    state.bake = nullptr;
    if (!renderer) return;
    for (const BoneSocket& socket : std::exchange(boneSockets, {})) socket.object->SetActive(false);
    UpdateMesh();
    InitBoneSocket();
}

void Character::ResetAnimState() {
    state = {};
    UpdateMaterial();
}

void Character::PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop, float speed, bool resetTime) {
    if (!asset) return;
    state.loop = loop;
    state.speed = speed;
    if (resetTime) state.time = 0;
    if (!TrySetClip(animNameOrAlias))
        return Log::Error("Asset:" + asset->name + " 找不到动画:" + std::string(animNameOrAlias));
    state.time = 0;
    state.nameOrAlias = animNameOrAlias;
}

bool Character::TrySetClip(std::string_view animNameOrAlias) {
    std::optional<int> index = asset->GetAnimClipIndexByAlias(animNameOrAlias);
    if (!index) index = asset->GetAnimClipIndex(animNameOrAlias);
    if (!index) return false;
    state.clip = &asset->AnimClips[*index];
    state.bake = &asset->GetBakeAnimData(*index, currentLod);
    state.frameIndex = std::max(std::min(state.frameIndex, state.clip->FrameCount - 1), 0);
    UpdateMaterial();
    return true;
}

void Character::SwitchLod(int lodIndex) {
    if (std::exchange(currentLod, lodIndex) != lodIndex && renderer) UpdateMesh();
}

void Character::UpdateMesh() {
    renderer->mesh = asset ? asset->SkinnedMeshLodList.at(currentLod)->StaticMesh : nullptr;
    if (!asset || !TrySetClip(state.nameOrAlias)) ResetAnimState();
    UpdateGpuAnimState();
}

void Character::UpdateMaterial() {
    needUpdateGpuAnimState = true;
    if (!renderer) return;
    if (!asset || !asset->SourceMaterial) return renderer->material.reset();
    const TexturePtr atlas = state.bake ? state.bake->TargetAnimTexture->texture : nullptr;
    renderer->material = GetMaterial(renderer->mesh, asset->SourceMaterial, atlas);
}

void Character::ManualUpdate(float deltaTime) {
    if (state.clip) UpdateAnim(deltaTime);
    if (needUpdateGpuAnimState) UpdateGpuAnimState();
}

// The frame shown belongs to the time before this step.
void Character::UpdateAnim(float deltaTime) {
    const AnimClip& clip = *state.clip;
    const int frame = std::max(std::min(static_cast<int>(state.time * clip.FrameRate), clip.FrameCount - 1), 0);
    needUpdateGpuAnimState |= std::exchange(state.frameIndex, frame) != frame;
    state.time += deltaTime * state.speed;
    if (!state.loop.value_or(clip.IsLoop))
        state.time = std::clamp(state.time, 0.0f, clip.Length);
    else if (std::abs(state.time) >= clip.Length)
        state.time = std::fmod(state.time, clip.Length);
}

// Until its bake is ready, the character stands at rest.
void Character::UpdateGpuAnimState() {
    needUpdateGpuAnimState = false;
    UpdateBondSocketPos();
    renderer->animBlock = {};
    if (!state.bake || !state.bake->Ready) return;
    renderer->animBlock = {.isAnim = true,
                           .frameIndex = state.frameIndex,
                           .vertexCount = renderer->mesh->VertexCount(),
                           .startPos = state.bake->StartPos,
                           .minMaxBonePosBounds = asset->SkinnedMeshLodList[currentLod]->MinMaxBonePosBounds};
}

void Character::InitBoneSocket() {
    if (!asset) return;
    for (const std::string& boneName : asset->ExportBoneNames) {
        const std::optional<int> bone = asset->FindBoneIndex(boneName);
        if (!bone) continue;
        const std::string socketName = "BoneSocket_" + boneName;
        Ref<GameObject> socket = Object().Find(socketName);
        if (!socket) socket = GameObject::Create(socketName, &Object());
        socket->SetActive(true);
        boneSockets.push_back({*bone, socket});
    }
    UpdateBondSocketPos();
}

void Character::UpdateBondSocketPos() const {
    for (const auto& [bone, socket] : boneSockets) {
        const CharacterLodData& finest = *asset->SkinnedMeshLodList[0];
        const Mat4 pose = state.clip
                              ? state.clip->LodAnimFrames[0]->Frames().at(state.frameIndex * finest.BoneCount() + bone)
                              : glm::inverse(finest.BindPoses[bone]);
        socket->SetLocalPosition(pose[3]);
        socket->SetLocalRotation(glm::quat_cast(pose));
    }
}

}  // namespace CrowdAnimation
