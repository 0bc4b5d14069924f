#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {
class MeshRenderer;
}

namespace CrowdAnimation {

using namespace Engine;

struct AnimClip;
struct BakeAnimData;
struct CharacterAsset;

// Plays a character asset's baked clips on the mesh renderer beside it. Its owner steps it.
class Character : public Component {
public:
    void SetAsset(std::shared_ptr<CharacterAsset> value);
    // Starts from the beginning. A name that is neither an alias nor a clip logs an error and changes no clip.
    void PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop = {}, float speed = 1,
                  bool resetTime = false);
    void ResetAnimState();
    void StopAnim() { ResetAnimState(); }
    // Keeps the clip and its time.
    void SwitchLod(int lodIndex);
    void ManualUpdate(float deltaTime);

    float AnimTime() const { return state.time; }
    int FrameIndex() const { return state.frameIndex; }

private:
    struct AnimState {
        std::string nameOrAlias;
        const AnimClip* clip = nullptr;
        const BakeAnimData* bake = nullptr;
        std::optional<bool> loop;
        float speed = 1, time = 0;
        int frameIndex = 0;
    };
    // An object that follows a bone.
    struct BoneSocket {
        int boneIndex;
        Ref<GameObject> object;
    };

    void OnCreate() override;
    bool TrySetClip(std::string_view animNameOrAlias);
    void UpdateMesh();
    void UpdateMaterial();
    void UpdateAnim(float deltaTime);
    void UpdateGpuAnimState();
    void InitBoneSocket();
    void UpdateBondSocketPos() const;

    std::shared_ptr<CharacterAsset> asset;
    Ref<MeshRenderer> renderer;
    AnimState state;
    int currentLod = 0;
    bool needUpdateGpuAnimState = false;
    std::vector<BoneSocket> boneSockets;
};

}  // namespace CrowdAnimation
