#pragma once

#include "engine/core/named_enum.h"
#include "framework/core/singleton.h"

namespace Engine {
class SkeletonPlayer;
}

namespace Pellix {

NAMED_ENUM(NoviceNPCState, Idle, GoodJop, Happy, Lose, Dismay, GoodIdea);

// The guide character, who keeps the player company through every phase.
class NoviceNPCRenderer : public Singleton<NoviceNPCRenderer> {
public:
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    void SwitchNPCState(NoviceNPCState state);

private:
    void OnUpdate() override;

    Ref<SkeletonPlayer> skeletonMan;
    FIELDS(skeletonMan);
    NoviceNPCState curNPCState = NoviceNPCState::Idle;
};

}  // namespace Pellix
