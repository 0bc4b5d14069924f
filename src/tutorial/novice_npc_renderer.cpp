#include "tutorial/novice_npc_renderer.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/registry.h"
#include "tutorial/dialog_manager.h"

namespace Pellix {
namespace {

// A clip played once, if there is one, and the loop that follows it.
struct Mood {
    std::string_view opening, loop;
};

Mood MoodOf(NoviceNPCState state) {
    switch (state) {
        case NoviceNPCState::GoodJop: return {"", "applaud"};
        case NoviceNPCState::Happy: return {"happy", "happy_standby"};
        case NoviceNPCState::Lose: return {"", "lose"};
        case NoviceNPCState::Dismay: return {"amazed", "amazed_standby"};
        case NoviceNPCState::GoodIdea: return {"", "idea"};
        default: return {"", "stanby"};
    }
}

}  // namespace

REGISTER_COMPONENT(NoviceNPCRenderer);

void NoviceNPCRenderer::SwitchNPCState(NoviceNPCState state) {
    curNPCState = state;
    const Mood mood = MoodOf(state);
    if (mood.opening.empty()) return skeletonMan->SetAnimation(mood.loop, true);
    skeletonMan->SetAnimation(mood.opening, false);
    skeletonMan->AddAnimation(mood.loop, true);
}

// She steps up to her speech box, and out of the player's way when it is gone.
void NoviceNPCRenderer::OnUpdate() {
    const Ref<PellixDialogManager> dialog = PellixDialogManager::Instance();
    GetComponent<Animator>()->SetBool("talking", dialog->IsActiveSelf());
    dialog->PeekAside();
}

}  // namespace Pellix
