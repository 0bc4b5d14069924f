#pragma once

#include <deque>

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays the named clips of its `skeleton` on a figure whose bones are its nested child objects.
// Unlike an animator it keeps its place while hidden, and takes orders then too. It runs in unscaled time.
class SkeletonPlayer : public Component {
public:
    // Starts the clip now and drops whatever was queued. An unknown clip is an error.
    void SetAnimation(std::string_view name, bool loop);
    // Starts the clip when those before it have ended, or have gone round once.
    void AddAnimation(std::string_view name, bool loop);
    // Back to the rest pose, with nothing playing and no handlers.
    void Initialize();

    std::string_view CurrentAnimation() const;

    // Finds the bones. It happens by itself when first needed; the content check does it early.
    void Bind();

    // Both pass a name: the event's, and the ended clip's. A handler may hide the figure or start another clip.
    Signal<const std::string&>& OnEvent() { return player.onEvent; }
    Signal<const std::string&> onComplete;

private:
    struct Order {
        const AnimationClip* clip;
        bool loop;
    };

    void OnCreate() override;
    void OnUpdate() override;
    const AnimationClip* FindClip(std::string_view name);

    const AnimationSet* skeleton = nullptr;
    FIELDS(skeleton);

    ClipPlayer player;
    std::deque<Order> queue;
};

}  // namespace Engine
