/*
 * Parses each animation for its errors alone, and binds the players of every built tree to prove
 * that their tracks find targets.
 */
#include "content/check/check.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_player.h"
#include "engine/assets/resources.h"

using namespace Engine;

namespace Content {
namespace {

const Check everyAnimationReads([](const Folders&) {
    for (const std::string& address : Resources::Addresses("animations/")) AnimationSet{*Resources::FindNode(address)};
});

template <class Player>
void BindAll(GameObject& root) {
    for (const Ref<Player>& player : root.GetComponentsInChildren<Player>(Inactive::Include)) {
        // Raised again through the player's source node, which ties the error to its place in the
        // content.
        try {
            player->Bind();
        } catch (const ContentError& error) {
            player->Object().Source()->Fail(error.what());
        }
    }
}

const TreeCheck everyTrackHasItsTarget([](const std::string&, GameObject& root) {
    BindAll<Animator>(root);
    BindAll<SkeletonPlayer>(root);
});

}  // namespace
}  // namespace Content
