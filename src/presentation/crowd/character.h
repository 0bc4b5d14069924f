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

// Where a character is in its clip. A character keeps its own, or its owner keeps it among many and steps them all
// together, showing the pose only when it is drawn.
struct AnimState {
    const AnimClip* clip = nullptr;
    const BakeAnimData* bake = nullptr;
    std::optional<bool> loop;
    float speed = 1, time = 0;
    int frameIndex = 0;
};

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

    // The same, for an owner that keeps the state: it steps it with Advance and shows it with ShowPose.
    void PlayAnim(AnimState& played, std::string_view animNameOrAlias, std::optional<bool> loop, float speed,
                  bool resetTime);
    void ResetAnimState(AnimState& played);
    // Moves the clip on; true when another frame is to be shown. The frame shown belongs to the time before the step.
    static bool Advance(AnimState& played, float deltaTime);
    void ShowPose(const AnimState& played);

private:
    // An object that follows a bone.
    struct BoneSocket {
        int boneIndex;
        Ref<GameObject> object;
    };

    void OnCreate() override;
    bool TrySetClip(AnimState& played, std::string_view animNameOrAlias);
    void UpdateMesh();
    void UpdateMaterial(const AnimState& played);
    void UpdateGpuAnimState() { ShowPose(state); }
    void InitBoneSocket();
    void UpdateBondSocketPos(const AnimState& played) const;

    std::shared_ptr<CharacterAsset> asset;
    Ref<MeshRenderer> renderer;
    AnimState state;
    // What was last played; a new mesh plays it on.
    std::string nameOrAlias;
    int currentLod = 0;
    bool needUpdateGpuAnimState = false;
    std::vector<BoneSocket> boneSockets;
};

}  // namespace CrowdAnimation
