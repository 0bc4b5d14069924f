/*
 * Decides a few times a second whether a district's marker should be up, and keeps the marker
 * objects in step with the answer. The type of the main body picks the question: spare power, a
 * possible upgrade, or a room without a movie. The answer is compared with hintObject, so a marker
 * is requested once when the need arises and given back once when it ends.
 */
#include "simulation/districts/district_hint.h"

#include <optional>

#include "engine/time/time.h"
#include "presentation/effects/district_hint_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {
namespace {

constexpr float kCheckInterval = 0.3f;
constexpr int kFirstRoomWithPlayedModel = 3;

// Main bodies of other types give no value, and CheckShowUpHint then returns before it touches its
// timer.
std::optional<PellixHintType> HintTypeOf(FacilityType mainBody) {
    switch (mainBody) {
        case FacilityType::PowerDistributionMainBody: return PellixHintType::PowerLow;
        case FacilityType::ScreeningRoomMainBody: return PellixHintType::NoMovie;
        case FacilityType::RestroomMainBody:
        case FacilityType::ConcessionMainBody:
        case FacilityType::ArcadeMainBody:
        case FacilityType::VideoShopMainBody:
        case FacilityType::BarMainBody:
        case FacilityType::VIPRoomMainBody: return PellixHintType::CanUpdate;
        default: return std::nullopt;
    }
}

// A spare equal to the threshold is low too: 120 produced, 110 used and a threshold of 10 raise
// the marker.
bool IsPowerLow() {
    const float spare = CinemaTotal(FacilityDataType::Power) - CinemaTotal(FacilityDataType::CostPower);
    return spare <= static_cast<float>(PellixDistrictHintManager::Instance()->LowPowerThreshold);
}

}  // namespace

void DistrictHint::CheckShowUpHint(const PellixDistrictController& district) {
    const std::optional<PellixHintType> type = HintTypeOf(district.MainBodyController->Type());
    if (!type || district.MainBodyController->Level <= 0) return;
    // The timer starts at 1, above the 0.3 limit, so the first call that gets here checks at once.
    checkTimeInterval += Time::Delta();
    if (checkTimeInterval < kCheckInterval) return;
    checkTimeInterval = 0;

    bool isDue = false;
    Vec3 offset = district.hintPosOffset;
    if (type == PellixHintType::PowerLow) {
        isDue = IsPowerLow();
    } else if (type == PellixHintType::CanUpdate) {
        isDue = district.CanBuild(true);
    } else if (const auto* room = PellixScreeningRoomsManager::Current->FindRoom(district.MainBodyController)) {
        isDue = room->LastMovieId <= 0;
        offset = district.hintMoviePosOffset;
        ShowPlayedModel(district, room->ScreeningRoomIndex, !isDue);
    }

    PellixDistrictHintManager& hints = *PellixDistrictHintManager::Instance();
    if (isDue && !hintObject) hintObject = hints.ShowHint(*type, district.Position() + offset, district.hintRotation);
    if (!isDue && hintObject) hints.HideHint(std::exchange(hintObject, nullptr));
}

void DistrictHint::ShowPlayedModel(const PellixDistrictController& district, int roomIndex, bool isPlaying) {
    const std::vector<std::string>& models = Rules().ScreeningRoom3DModels;
    // Rooms count from 1 and the list from 0: with five models, rooms 3 to 5 use entries 2 to 4
    // and the others get none.
    if (roomIndex < kFirstRoomWithPlayedModel || roomIndex > Count(models)) return;
    if (!playedHintModel) {
        const Template model(models[roomIndex - 1]);
        if (!model) return;
        playedHintModel = model.Instantiate(&district.Object());
        playedHintModel->SetPosition(district.Position() + district.hintPosOffset);
        playedHintModel->SetEulerAngles(district.hintRotation);
    }
    playedHintModel->SetActive(isPlaying);
}

}  // namespace Pellix
