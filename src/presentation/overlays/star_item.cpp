/*
 * Runs one pooled star over a facility: Init places it, and a tap, the timer or the tutorial
 * collects it through OnStarClick. The map held keeps the stars by facility, so that stars merged
 * by TryHold still come off the count of the facility that made them. Init clears isCollected and
 * the first collection sets it, which bars the star from being collected or merged into until the
 * next Init.
 */
#include "presentation/overlays/star_item.h"

#include <algorithm>

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animation_set.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/overlays/customer_items.h"
#include "progression/season_pass/season_pass_manager.h"
#include "tutorial/novice_manager.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {
namespace {

// Up to this many stars keep to half the radius.
constexpr int kFewStars = 4;
constexpr float kAutoCollectInterval = 1;

auto& LevelRecord() { return PellixRecordManager::Data()->GetCurrentGameLevelRecordData(); }

// Draws points in a cube of side 2 until one falls within the ball of radius 1, so that no
// direction is favoured; about half the draws pass.
Vec3 InsideUnitSphere() {
    const auto draw = [] { return Random::Effects().Range(-1.0f, 1.0f); };
    while (true)
        if (const Vec3 point{draw(), draw(), draw()}; glm::length(point) <= 1) return point;
}

// The largest a star grows as it twinkles, by the keys of its animation, so that two never touch at their peaks.
float LargestScale(const GameObject& star) {
    const Ref<Animator> animator = star.GetComponentInChildren<Animator>();
    const AnimationSet* set = animator ? animator->Controller() : nullptr;
    float largest = 1;
    if (!set) return largest;
    for (const AnimationClip& clip : set->clips)
        for (const AnimationTrack& track : clip.tracks)
            if (set->channels.at(track.channel).property == "scale")
                for (const AnimationTrack::Key& key : track.keys) largest = std::max(largest, key.value.x);
    return largest;
}

// Runs once for each star that lands: three held stars make three calls to AddExp, and the first
// landing already gives taps back.
void OnStarLanded() {
    PellixUIManager::CanvasGroup->SetBlocksRaycasts(true);
    PellixSeasonPassManager::Instance()->AddExp();
}

}  // namespace

REGISTER_COMPONENT(PellixStarItem);

void PellixStarItem::OnCreate() { starBtn->OnClick(this, &PellixStarItem::OnStarClick); }

void PellixStarItem::Init(int ofFacility, Vec3 position) {
    facilityId = ofFacility;
    // The stored count includes this star, so the fourth still falls within radius / 2 and the
    // fifth within the whole radius.
    const float spread = LevelRecord().GetStarSpawnCount(facilityId) <= kFewStars ? radius / 2 : radius;
    Object().SetPosition(position + InsideUnitSphere() * spread);
    SetActive(true);
    PlayOverlay(Object());
    isCollected = false;
    held = {{facilityId, 1}};
    if (countText) countText->SetActive(false);
    timer = 0;
    // The flag is static and is spent only while the start tutorial is unfinished, so one star at
    // most collects itself here in a run of the program. It comes last, as OnStarClick needs held
    // and isCollected to be set.
    if (PellixNoviceManager::IsStartNoviceNotComplete() && std::exchange(noviceFirstStar, false)) OnStarClick();
}

void PellixStarItem::OnUpdate() {
    if (PellixNoviceManager::IsGuidePlaying() || !LevelRecord().CanAutoCollectStar()) return;
    timer += Time::UnscaledDelta();
    if (timer <= kAutoCollectInterval) return;
    // Reset before the page is looked at: if the main page is out of focus, the next try comes a
    // full interval later.
    timer = 0;
    if (PellixUIManager::IsFocusOn(PellixUIManager::GetPage(UIConfig::Instance()->MainPage))) OnStarClick();
}

// Only takes over the stars: the caller switches the other one off, and no stored count changes
// until this one is collected.
bool PellixStarItem::TryHold(const PellixStarItem& other) {
    if (isCollected || &other == this || !IsActiveSelf() || !countText) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec2 apart =
        glm::abs(Vec2(camera->WorldToScreenPoint(other.Position()) - camera->WorldToScreenPoint(Position())));
    // The star pops in from nothing: its size is the one it is laid out at, on screen as its frame is, grown as far
    // as it twinkles.
    const Ref<RectTransform> frame = GetComponent<RectTransform>();
    const Vec2 size =
        OnScreen(*frame).Size() * (shape ? shape->GetRect().Size() / frame->Size() : Vec2(1)) * LargestScale(Object());
    // Stars meet only when they overlap on both axes: at a size of 80 by 80, a distance of 60 by
    // 20 merges them and 80 by 0 does not.
    if (glm::any(glm::greaterThanEqual(apart, size))) return false;
    for (const auto& [facility, stars] : other.held) held[facility] += stars;
    countText->SetText("×" + ToString(Count()));
    countText->SetActive(true);
    return true;
}

int PellixStarItem::Count() const {
    int stars = 0;
    for (const auto& [facility, each] : held) stars += each;
    return stars;
}

void PellixStarItem::OnStarClick() {
    if (std::exchange(isCollected, true)) return;
    AudioManager::PlaySound(AudioConfig::Instance()->StarPop);
    SetActive(false);
    // With held at {3: 2, 5: 1}, facility 3 loses two stars and facility 5 loses one.
    for (const auto& [facility, stars] : held)
        LevelRecord().SetStarSpawnCount(facility, LevelRecord().GetStarSpawnCount(facility) - stars);
    PellixUIManager::CanvasGroup->SetBlocksRaycasts(false);
    const Vec2 from = Camera::Main()->WorldToScreenPoint(Position());
    for (int star = 0; star < Count(); ++star)
        PellixFlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Star, from, 1, &OnStarLanded);
}

}  // namespace Pellix
