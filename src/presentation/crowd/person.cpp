#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/crowd/character.h"
#include "presentation/crowd/character_asset.h"

namespace CrowdAnimation {
namespace {

// Someone who does one thing all day, such as a member of staff. No customer steps them or casts their shadow.
class Performer : public Component {
public:
    std::string play;

private:
    void OnCreate() override {
        character = GetComponent<Character>();
        Template("person-shadow").Instantiate(&Object());
    }
    void OnStart() override {
        character->PlayAnim(play);
        character->ManualUpdate(Random::Effects().Range(0.0f, 3.0f));  // so that colleagues do not move in step
    }
    void OnUpdate() override { character->ManualUpdate(Time::Delta()); }

    Ref<Character> character;
};

void BuildPerson(Element& element) {
    const auto name = element.Require<std::string>("character");
    std::shared_ptr<CharacterAsset> asset;
    try {
        asset = CharacterAsset::Named(name);
    } catch (const std::invalid_argument& error) {
        element.GetNode().Fail(error.what());
    }
    element.Add<MeshRenderer>();
    element.Add<Character>().SetAsset(asset);
    if (!element.Has("play")) return;
    const auto clip = element.Require<std::string>("play");
    if (!asset->GetAnimClipIndex(clip)) element.GetNode().Fail("there is no clip " + clip);
    element.Add<Performer>().play = clip;
}

}  // namespace

REGISTER_ELEMENT("person", BuildPerson);

}  // namespace CrowdAnimation
