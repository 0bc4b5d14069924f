/*
 * Shows a pulsing copy of a target's meshes over it. Show builds a copy once for each key, keeps
 * it in previewDict and places it anew at each call. The copies use one material, so a single
 * tween fades them together. Hide switches off the last one shown, HideAll those kept, and Resets
 * destroys them.
 */
#include "presentation/effects/model_highlight_preview.h"

#include <map>

#include "data/settings/game_config.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Pellix::PellixModelHighlightPreview {
namespace {

// Lifts the copy off its original without moving it on the screen.
constexpr float kTowardCamera = 0.15f;

std::map<std::string, Ref<GameObject>> previewDict;
Ref<GameObject> previewRoot, currentPreview;
MaterialPtr highlightMaterial;
Tween pulse;

void SetUp() {
    const GameConfig& config = *GameConfig::Instance();
    previewRoot = GameObject::Create("ModelHighlightPreviewRoot");
    // The copies hang under this root, so they stay cached from scene to scene.
    previewRoot->KeepAcrossScenes();
    highlightMaterial = Material::Named(config.HighlightMaterial);
    highlightMaterial->color = config.HighlightColor;
    const auto fade = [](float alpha) { highlightMaterial->color.a = alpha; };
    pulse = Tweens::Float(previewRoot.Get(), config.HighlightColor.a, config.HighlightColorAlpha,
                          config.HighlightInterval, fade);
    // Unscaled, so the pulse runs on when game time is slowed or stopped.
    pulse.SetYoyo().SetUnscaled();
}

bool MayHighlight(const MeshRenderer& source) {
    return source.material && source.Name().find("_up") == std::string::npos &&
           std::ranges::count(GameConfig::Instance()->AllowHighlightMesh, EnumName(source.material->shader)) > 0;
}

void AddCopy(const MeshRenderer& source, GameObject& preview) {
    const Ref<GameObject> copy = GameObject::Create(source.Name(), &preview);
    copy->SetPosition(source.Position());
    copy->SetRotation(source.Object().Rotation());
    // The scale is relative to the preview: a source of world scale 2 under a preview of scale 4
    // gets 0.5.
    copy->SetLocalScale(source.Object().WorldScale() / preview.LocalScale());
    const Ref<MeshRenderer> renderer = copy->AddComponent<MeshRenderer>();
    renderer->mesh = source.mesh;
    renderer->material = highlightMaterial;
}

Ref<GameObject> BuildPreview(const std::string& key, const GameObject& target) {
    // What is switched off in a standing building, such as its pooled earlier models, would show as ghosts.
    const auto sources =
        target.GetComponentsInChildren<MeshRenderer>(target.IsActiveInHierarchy() ? Inactive::Skip : Inactive::Include);
    if (sources.empty()) {
        Log::Warning("ShowModelHighlightPreview: " + target.Name() + " has no MeshFilter");
        // Nothing is cached here, so the next Show for this key tries again.
        return {};
    }
    const Ref<GameObject> preview = GameObject::Create(key, previewRoot, false);
    // The preview takes the target's place before copies are added, as they are placed to match
    // their sources and must later move with it.
    preview->SetPosition(target.Position());
    preview->SetRotation(target.Rotation());
    preview->SetLocalScale(target.WorldScale());
    for (const Ref<MeshRenderer>& source : sources)
        if (MayHighlight(*source)) AddCopy(*source, *preview);
    return previewDict[key] = preview;
}

}  // namespace

void Show(const std::string& key, const GameObject& previewTarget, bool isHideLast) {
    if (!previewRoot) SetUp();
    const Ref<GameObject> preview = previewDict.contains(key) ? previewDict[key] : BuildPreview(key, previewTarget);
    if (!preview) return;
    // Comes after the build, so a failed one leaves the last preview on, and before SetActive, as
    // the last preview may be this same one.
    if (isHideLast) Hide();
    preview->SetPosition(previewTarget.Position() - Camera::Main()->Object().Forward() * kTowardCamera);
    preview->SetRotation(previewTarget.Rotation());
    preview->SetActive(true);
    currentPreview = preview;
    pulse.Restart();
}

void Hide() {
    // Clearing currentPreview as it is read makes a second call do nothing.
    if (const Ref<GameObject> shown = std::exchange(currentPreview, {})) shown->SetActive(false);
}

void HideAll() {
    for (const auto& [key, preview] : previewDict) preview->SetActive(false);
}

void Resets() {
    Hide();
    // The root, the material and the pulse stay for the next Show.
    for (const auto& [key, preview] : std::exchange(previewDict, {})) preview->Destroy();
}

}  // namespace Pellix::PellixModelHighlightPreview
