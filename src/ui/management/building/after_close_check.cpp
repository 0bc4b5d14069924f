/*
 * Decides what comes up when the player returns from a building page. The checks run in a fixed
 * order and stop at the first that takes effect: lessons first, then, after the refit page, a gift
 * or a request for a rating. Lessons go through StartIf, which needs both a condition in the game
 * and a phase still pending. The saved record and a flag for the current run keep offers from
 * repeating.
 */
#include "ui/management/building/after_close_check.h"

#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/app/app_manager.h"
#include "store/packs/gift_pack_pop_page.h"
#include "tutorial/novice_manager.h"

namespace Pellix::AfterCloseCheck {
namespace {

constexpr int kSecondRoomIndex = 2;
constexpr int kSecondRoomDistrictId = 701;
constexpr int kBuildButtonStep = 4;

// A gift is considered once in a run.
bool isPopGift = false;

PellixNoviceManager& Tutorial() { return *PellixNoviceManager::Instance(); }

int RatingOfAllCinemas() {
    return TruncToInt(TableManager::TbLevels().GetTotalDataValueCurLevel(FacilityDataType::Rating));
}

bool HasFreeBuilder() {
    return PellixDistrictsManager::Current->GetAllBuildingInBuilding() < SaveRecord().BuildingWorkerMaxCount;
}

bool IsFirstSafeFull() {
    const int officeId = CinemaRow().GetMainBodyByType(DistrictType::Office);
    // The office is still at level 1 and the cash has reached the limit for that level.
    return PellixDistrictsManager::Current->FacilityControllers.at(officeId)->Level == 1 &&
           CinemaRecord().cash >= Rules().GetOfficeMoneyMax(1);
}

bool CanBuildSecondRoom() {
    const auto& rooms = PellixScreeningRoomsManager::Current->ScreeningRoomInfos;
    // The count is tested before the element is read: with two rooms, index 2 does not exist and
    // the answer is false.
    return Count(rooms) > kSecondRoomIndex && !rooms[kSecondRoomIndex].IsUnlocked() &&
           rooms[kSecondRoomIndex].ScreeningRoomController->IsUpdateConditionEnough(false);
}

// Answers true only if it started the phase, so calls can be chained with || and the first to
// start ends the chain.
bool StartIf(bool isDue, Ref<NovicePhase> phase, int step = 0) {
    if (!isDue || !PellixNoviceManager::IsPending(phase)) return false;
    Tutorial().ExecutePhase(phase, step);
    return true;
}

// The office's lesson ends with a construction, so it waits for a builder.
bool StartCommonLesson() {
    const bool isSeasonFresh =
        CinemaRecord().SeasonPassState == SeasonPassStates::Enable && CinemaRecord().CurrentSeasonLevel == 0;
    // The order is the priority. When the season's lesson starts, the conditions of the other two
    // are not even evaluated.
    return StartIf(isSeasonFresh, Tutorial().SeasonPhase) ||
           StartIf(IsFirstSafeFull() && HasFreeBuilder(), Tutorial().OfficeUpdatePhase) ||
           StartIf(RatingOfAllCinemas() >= Rules().rankForMovieTaskNovice, Tutorial().FilmFestivalPhase);
}

bool StartRoomLesson(int step = 0) {
    return StartIf(CanBuildSecondRoom() && HasFreeBuilder(), Tutorial().ScreeningRoomPhase, step);
}

const Template* PackPageOf(std::string_view iapId) {
    const UIConfig& pages = *UIConfig::Instance();
    const std::pair<std::string_view, const Template*> packs[] = {
        {"BeginnerPack", &pages.PopupBeginnerPack},   {"BusinessPack", &pages.PopupBusinessPack},
        {"LuckyCashPack", &pages.PopupLuckyCashPack}, {"LuckyGemPack", &pages.PopupLuckyGemPack},
        {"LuckyKeyPack", &pages.PopupLuckyKeyPack},   {"LuckyMoviesPack", &pages.PopupLuckyMoviesPack},
        {"RichPack", &pages.PopupRichPack},           {"RoyalPack", &pages.PopupRoyalPack}};
    // The pointer leads into UIConfig and not into the local array, so it stays valid after the
    // return.
    for (const auto& [id, page] : packs)
        if (id == iapId) return page;
    return nullptr;
}

bool OfferGift() {
    const std::string iapId = SaveRecord().GetPopUpGiftIap();
    // The season pass has a page of its own and is therefore absent from the table in PackPageOf.
    if (iapId == "SeasonPass") {
        PellixUIManager::Open(UIConfig::Instance()->SeasonPassBuyPage);
    } else if (const Template* page = PackPageOf(iapId)) {
        PellixUIManager::Open<PellixGiftPackPopPage>(*page)->SetOpenActiveClick(false);
        AnalyticsUtil::purchase_path = "shop_outside";
    }
    return !iapId.empty();
}

bool AskForRating() {
    const PellixStoreConfig& store = *PellixStoreConfig::Instance();
    RecordData& record = SaveRecord();
    // Each test can rule the request out: a rating below the level, too few refits, too many
    // refusals, a review already recorded, or a request already made.
    if (RatingOfAllCinemas() < store.PopupRateLevel || record.upgradeFacilityRefitCount < store.needPopupRateCount ||
        record.refuseRateCount >= store.PopupRateMaxCount || AppManager::IsStoreReviewed() || record.isPopupRate)
        return false;
    // Marked as the page opens, not when the player answers, so that closing it does not bring it
    // back at the next check.
    record.isPopupRate = true;
    PellixUIManager::Open(UIConfig::Instance()->RatePage);
    return true;
}

}  // namespace

bool OfRefitPage() {
    // Comes before StartCommonLesson, which reads the season's state.
    PellixSeasonPassManager::Instance()->UpdateSeasonState();
    if (StartCommonLesson() || StartIf(CinemaRecord().cash <= Rules().ExCashPopMinCash, Tutorial().ExCashPhase) ||
        StartRoomLesson())
        return true;
    // The exchange is reached only once the rating suffices, so a run's one gift check is not used
    // up earlier. The visit that uses it ends with OfferGift's answer, even when no gift is due;
    // later visits go on to the rating request.
    if (RatingOfAllCinemas() >= PellixStoreConfig::Instance()->PopupGiftLevel && !std::exchange(isPopGift, true))
        return OfferGift();
    return AskForRating();
}

bool OfMainBodyPage() {
    if (StartCommonLesson()) return true;
    StartRoomLesson();
    return false;
}

void JoinScreeningRoomPhase(const PellixDistrictController& district) {
    // Starts at step 4 instead of 0, but under the same conditions: the room can be built, a
    // builder is free and the phase is pending.
    if (district.DistrictId() == kSecondRoomDistrictId) StartRoomLesson(kBuildButtonStep);
}

bool IsSpeedUpFree() {
    return PellixNoviceManager::IsStartNoviceNotComplete() ||
           PellixNoviceManager::IsPlaying(Tutorial().OfficeUpdatePhase);
}

}  // namespace Pellix::AfterCloseCheck
