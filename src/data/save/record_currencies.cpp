/*
 * Changes the balances kept in the save record and tells the rest of the game about it. Keys and
 * graded debris go through a lookup that turns an enum value into a pointer to the matching
 * counter, so adding and reading agree on the field; the other methods name theirs directly. Where
 * a message is sent, the field has already changed, so a listener that reads the record sees the
 * new amount.
 */
#include "data/save/record_data.h"
#include "data/save/record_helpers.h"
#include "framework/core/messenger.h"
#include "progression/activity/activity_manager.h"
#include "simulation/districts/districts_manager.h"
#include "store/analytics/analytics_util.h"

namespace PellixQuenby {

using namespace RecordHelpers;

namespace {

using Counter = int RecordData::*;

// There is no default case, so a compiler can warn when KeyType gains a value. A number outside
// the enum falls through to null, which callers must test.
Counter KeyCounter(KeyType type) {
    switch (type) {
        case KeyType::Normal: return &RecordData::commonKeyCount;
        case KeyType::Rare: return &RecordData::rareKeyCount;
        case KeyType::SuperRare: return &RecordData::epicKeyCount;
    }
    return nullptr;
}

Counter DebrisCounter(MovieQualityType quality) {
    switch (quality) {
        case MovieQualityType::C: return &RecordData::cGeneralDebrisCount;
        case MovieQualityType::B: return &RecordData::bGeneralDebrisCount;
        case MovieQualityType::A: return &RecordData::aGeneralDebrisCount;
        case MovieQualityType::S: return &RecordData::sGeneralDebrisCount;
        default: return nullptr;
    }
}

}  // namespace

// A negative num spends. The lower bound is kIntMin, so 10 diamonds and a num of -30 give -20
// instead of stopping at zero. The activity manager gets num as passed, sign included.
void RecordData::AddDiamond(int num) {
    AddTo(diamond, num, kIntMin, kCurrencyMax);
    Pellix::PellixActivityManager::Instance()->UpdateUseDiamondTaskProgress(num);
    Messenger<int>::Broadcast("OnDiamondUpdate", diamond);
}

void RecordData::AddGoldCoin(int num) {
    AddTo(goldCoin, num, kIntMin, kCurrencyMax);
    Messenger<int>::Broadcast("OnGoldCoinUpdate", goldCoin);
}

// The message carries the change, not the new total that the diamond and gold coin messages carry.
// It goes out, as does the analytics call, even when no counter matches the type.
void RecordData::AddKeyCount(KeyType keyType, int count) {
    if (const Counter keys = KeyCounter(keyType)) AddTo(this->*keys, count);
    Messenger<KeyType, int>::Broadcast("OnKeyUpdate", keyType, count);
    Pellix::AnalyticsUtil::OnKeyChange(keyType, count);
}

int RecordData::GetKeyCount(KeyType keyType) const {
    const Counter keys = KeyCounter(keyType);
    return keys ? this->*keys : 0;
}

void RecordData::AddActivityDailyCoin(int num) { AddTo(ActivityDailyCoin, num, kIntMin, kCurrencyMax); }
void RecordData::AddActivityChallengeCoin(int num) { AddTo(ActivityChallengeCoin, num, kIntMin, kCurrencyMax); }

void RecordData::MinusActivityDailyCoin(int num) {
    // Negating in 64 bits keeps the smallest int from overflowing. The floor is 0, so taking 50
    // from 30 leaves 0.
    AddTo(ActivityDailyCoin, -int64_t{num}, 0);
    Messenger<int>::Broadcast("OnActivityDailyCoinUpdate", ActivityDailyCoin);
}

void RecordData::MinusActivityChallengeCoin(int num) {
    AddTo(ActivityChallengeCoin, -int64_t{num}, 0);
    Messenger<int>::Broadcast("OnActivityChallengeCoinUpdate", ActivityChallengeCoin);
}

void RecordData::AddGeneralDebrisCount(MovieQualityType movieQualityType, int count) {
    if (const Counter debris = DebrisCounter(movieQualityType)) AddTo(this->*debris, count);
    Messenger<>::Broadcast("OnMovieFragmentationUpdate");
}

// This pool is separate from the four graded counters and is not their sum.
void RecordData::AddGeneralDebrisCount(int count) {
    AddTo(generalDebrisCount, count);
    Messenger<>::Broadcast("OnMovieFragmentationUpdate");
}

int RecordData::GetGeneralDebrisCount(MovieQualityType movieQualityType) const {
    const Counter debris = DebrisCounter(movieQualityType);
    return debris ? this->*debris : 0;
}

void RecordData::ChangeCinemaName(const std::string& name) {
    AddAnalyticsData("ChangeNameTotalCount", 1);
    cinemaName = name;
    // UpdateCinemaName takes no argument, so cinemaName has to be set before it. Without a current
    // districts manager the step is skipped.
    if (const auto districts = Pellix::PellixDistrictsManager::Current) districts->UpdateCinemaName();
    Messenger<>::Broadcast("OnCinemaNameChanged");
}

void RecordData::AddBuildingWorkerMaxCount(int num) {
    AddTo(BuildingWorkerMaxCount, num);
    Pellix::PellixActivityManager::Instance()->UpdateUseDiamondTaskProgress(num);
    Messenger<int>::Broadcast("OnDiamondUpdate", diamond);
    Messenger<>::Broadcast("OnBuildingWorkerMaxNumUpdate");
}

}  // namespace PellixQuenby
