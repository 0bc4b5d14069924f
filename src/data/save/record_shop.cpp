/*
 * Keeps the shop's state in the record: free boxes, the shop window, gift-pack purchase counts,
 * pop-up offers, fund steps and DIY movie packs. Waits are stored as moments and compared with the
 * clock at each call, so nothing is refreshed until a check is called. Purchase counts, fund
 * states and DIY packs are filled in when first asked for, which is why several getters write to
 * the record. Box and shop-window timings come from the store's settings, and pack contents from
 * the gift-pack table.
 */
#include "data/config/table_extensions.h"
#include "data/save/record_data.h"
#include "data/save/record_helpers.h"
#include "data/settings/store_config.h"
#include "simulation/movies/movies_manager.h"
#include "tutorial/novice_manager.h"

namespace PellixQuenby {

using namespace RecordHelpers;

namespace {

constexpr int kShopwindowSize = 3;
constexpr int kOnlyOncePackDays = 7;
constexpr int kMoviesPackPauseSeconds = 6 * 3600;

// A DIY pack's slots run from best to worst.
constexpr std::pair<CommonRewardType, MovieQualityType> kDiySlotKinds[] = {
    {CommonRewardType::DiyMovieSPlus, MovieQualityType::SPlus}, {CommonRewardType::DiyMovieS, MovieQualityType::S},
    {CommonRewardType::DiyMovieA, MovieQualityType::A},         {CommonRewardType::DiyMovieB, MovieQualityType::B},
    {CommonRewardType::DiyMovieC, MovieQualityType::C},
};

const PellixStoreConfig& Config() { return *PellixStoreConfig::Instance(); }

// Null when the table has no such pack, which a save can still name; callers test for it.
const GiftPackData* FindPack(std::string_view iapId) {
    return TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
}

// Hands out the list's entries in rotation. With three entries and an index of 2 it returns the
// third and stores 0. An index outside the list, from a save or after the list got shorter, starts
// again at the first entry. An empty list leaves the index alone.
std::string TakeTurn(const std::vector<std::string>& list, int& index) {
    if (list.empty()) return {};
    const int turn = index >= 0 && index < Count(list) ? index : 0;
    index = (turn + 1) % Count(list);
    return list[turn];
}

}  // namespace

void RecordData::CheckOpenBoxRefresh() {
    // The unset time needs its own test: its time left is zero, which is not below zero, so the
    // first refresh would never come.
    if (IsUnset(lastRefreshOpenBoxTime) || GetRefreshOpenBoxCd() < TimeSpan{}) RefreshOpenBox();
}

void RecordData::RefreshOpenBox() {
    lastRefreshOpenBoxTime = DateTime::Now();
    freeBoxCount = Config().FreeBoxCount;
    freeCount = 1;
    // An unset time has no wait left, so the first free box of the new round is ready at once.
    lastOpenBoxTime = {};
}

TimeSpan RecordData::GetRefreshOpenBoxCd() const {
    // The setting is in minutes: 30 gives a wait of 1800 seconds.
    return TimeLeft(lastRefreshOpenBoxTime, Config().RefreshOpenBoxCd * 60);
}
TimeSpan RecordData::GetFreeBoxCd() const { return TimeLeft(lastOpenBoxTime, Config().FreeBoxCd * 60); }
bool RecordData::IsFreeBoxReady() const { return freeBoxCount > 0 && GetFreeBoxCd() <= TimeSpan{}; }
// The count may be negative, to use boxes up; the total stops at zero.
void RecordData::AddFreeBoxCount(int count) { AddTo(freeBoxCount, count, 0); }

bool RecordData::HasBoxToOpen() const {
    if (Pellix::PellixNoviceManager::IsStartNoviceNotComplete()) return false;
    return commonKeyCount > 0 || rareKeyCount > 0 || epicKeyCount > 0 || IsFreeBoxReady();
}

void RecordData::CheckShopwindowRefresh(bool isForceRefresh) {
    // A time that was never set has zero left and so counts as due. A forced refresh starts the
    // wait afresh too.
    if (!isForceRefresh && GetShopwindowRefreshCd() > TimeSpan{}) return;
    ResetShopwindow(1);
    SynShopwindowAutoRefreshTime();
}

// Every period-th shelf after the first is a discount one. With a period of 5, the first shelf
// sets the countdown to 5, the next four bring it to 1, and the sixth takes it to 0, which wraps
// to 5 and marks the discount.
void RecordData::ResetShopwindow(int times) {
    // At least 1, since the remainder below divides by it.
    const int period = std::max(Config().ShopwindowDiscountRefreshTotalCount, 1);
    AddTo(shopwindowRefreshTotalTimes, times);
    const bool isFirstShelf = shopwindowRefreshTotalTimes < 2;
    if (isFirstShelf)
        shopwindowDiscountLeft = period;
    else
        AddTo(shopwindowDiscountLeft, -times);
    // The remainder of a negative number is negative or zero here, so the result lies between 1
    // and period. With a period of 5, nine refreshes from 2 give -7, whose remainder of -2 leaves
    // 3, just as nine single steps would.
    if (shopwindowDiscountLeft < 1) shopwindowDiscountLeft = period + shopwindowDiscountLeft % period;

    // The first shelf also stands at the full period, so it has to be ruled out by itself.
    const bool isDiscount = !isFirstShelf && shopwindowDiscountLeft == period;
    shopwindowMovies = Pellix::PellixMoviesManager::Instance()->GetShopwindowRandomMovies(isDiscount, kShopwindowSize);
}

void RecordData::SynShopwindowAutoRefreshTime() {
    nextShopwindowAutoRefreshTime = DateTime::Now().AddHours(Config().ShopwindowRefreshCd);
}

// The stored moment is already the end of the wait, so no seconds are added.
TimeSpan RecordData::GetShopwindowRefreshCd() const { return TimeLeft(nextShopwindowAutoRefreshTime); }
void RecordData::AddShopwindowAdRefreshCount(int count) { AddTo(shopwindowAdRefreshCount, count, 0); }

int RecordData::GetGiftPackBuyCountLeft(const std::string& iapId) {
    if (const int* left = giftPacksBuyCountLeft.Find(iapId)) return *left;
    const GiftPackData* pack = FindPack(iapId);
    // The table's count is stored on the first request, and later calls return the stored one. An
    // unknown pack gives 0 and leaves no entry.
    return pack ? giftPacksBuyCountLeft[iapId] = pack->PurchaseTime : 0;
}

void RecordData::SubGiftPackBuyCount(const std::string& iapId) {
    const GiftPackData* pack = FindPack(iapId);
    if (!pack) return;
    giftPacksBuyCountLeft.Insert(iapId, pack->PurchaseTime);
    AddTo(giftPacksBuyCountLeft[iapId], -1);
}

void RecordData::ResetGiftPackBuyCountLeft() {
    // Only packs with a Refresh of 1 get their full count back; the others keep what is left.
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        if (pack.Refresh == 1) giftPacksBuyCountLeft[pack.IapId] = pack.PurchaseTime;
    upgradeFacilityRefitCount = 0;
    isPopupRate = false;
}

void RecordData::SynOnlyOncePackTime() {
    isOnlyOncePackShowed = true;
    // The end is set once, so showing the pack again does not prolong the offer.
    if (IsUnset(endOnlyOncePackTime)) endOnlyOncePackTime = DateTime::Now().AddDays(kOnlyOncePackDays);
}

TimeSpan RecordData::GetOnlyOncePackCd() const { return TimeLeft(endOnlyOncePackTime); }

bool RecordData::IsMoviesPackReady() {
    return GetGiftPackBuyCountLeft("LuckyMoviesPack") > 0 &&
           TimeLeft(lastMoviesPackTime, kMoviesPackPauseSeconds) <= TimeSpan{};
}

std::string RecordData::GetPopUpGiftString() {
    if (CurListIndex == 0) return TakeTurn(Config().PopupGiftList0, popupGiftListIndex0);
    if (CurListIndex == 1) return TakeTurn(Config().PopupGiftList1, popupGiftListIndex1);
    return {};
}

std::string RecordData::GetPopUpGiftIap() {
    std::string iapId;
    // Each try moves the current list on by one, and the bound ends the search when no pack has
    // purchases left. The list itself does not change within the loop.
    for (int tries = Count(Config().PopupGiftList0) + Count(Config().PopupGiftList1); tries > 0; --tries) {
        iapId = GetPopUpGiftString();
        if (GetGiftPackBuyCountLeft(iapId) > 0) break;
    }
    // The next call draws from the other list. Any other value that a save may hold lands on 0 or
    // 1 here as well.
    CurListIndex = CurListIndex % 2 == 0 ? 1 : 0;
    return iapId;
}

FundStateInfo& RecordData::GetFundStateInfo(int dataIndex) {
    fundStateInfos.Insert(dataIndex, {dataIndex});
    return fundStateInfos[dataIndex];
}

bool RecordData::IsFundGetted(int dataIndex) {
    const bool isClaimed = fundGettedInfos[dataIndex];
    // Brings the state in line with the flag, so that HasFundUnGettedNew does not report a claimed
    // step as new.
    if (isClaimed) GetFundStateInfo(dataIndex).state = FundStateInfo::kClaimed;
    return isClaimed;
}

void RecordData::SetFundGetted(int dataIndex, bool isGet) {
    fundGettedInfos[dataIndex] = isGet;
    GetFundStateInfo(dataIndex).state = FundStateInfo::kClaimed;
}

bool RecordData::HasFundUnGetted(int rating) const {
    const std::vector<FundData>& steps = TableManager::TbFund().DataList();
    for (int i = 0; i < Count(steps); ++i) {
        // A step without a flag is passed over; only one that is present and false counts as
        // unclaimed.
        const bool* isClaimed = fundGettedInfos.Find(i);
        if (isClaimed && !*isClaimed && rating >= steps[i].Rank) return true;
    }
    return false;
}

bool RecordData::HasFundUnGettedNew(int rating) {
    const std::vector<FundData>& steps = TableManager::TbFund().DataList();
    bool hasNew = false;
    // Runs through all steps without stopping at the first hit, since each locked one that the
    // rating covers has to be moved on. A reached step stays reached even if the rating falls
    // later.
    for (int i = 0; i < Count(steps); ++i) {
        int& state = GetFundStateInfo(i).state;
        if (state == FundStateInfo::kLocked && rating >= steps[i].Rank) state = FundStateInfo::kReached;
        hasNew |= state == FundStateInfo::kReached;
    }
    return hasNew;
}

DiyMoviePackInfo& RecordData::GetDiyMoviePackInfo(const std::string& iapId) {
    DiyMoviePackInfo& pack = FindOrAppend(Ensure(diyMoviePackInfos), &DiyMoviePackInfo::iapId, iapId);
    // Slots that do not pass the check are rebuilt from the table, which drops the movies chosen
    // in them.
    if (!CheckDiyMovieSlotInfoValid(pack)) ResetDiyMovieSlotInfos(pack);
    return pack;
}

void RecordData::ResetDiyMovieSlotInfos(DiyMoviePackInfo& pack) {
    std::vector<DiyMovieSlotInfo>& slots = pack.diyMovieSlotInfos;
    slots.clear();
    const GiftPackData* row = FindPack(pack.iapId);
    if (!row) return;
    // The outer loop sets the order, whatever the row's own order is. Rewards of two A and one S
    // give slot 0 for S and slots 1 and 2 for A.
    for (const auto& [kind, quality] : kDiySlotKinds) {
        for (const Vec2& reward : row->Rewards) {
            if (TruncToInt(reward.x) != ToInt(kind)) continue;
            for (int left = TruncToInt(reward.y); left > 0; --left) slots.push_back({Count(slots), quality});
        }
    }
}

void RecordData::SetDiySlotMovie(const std::string& iapId, int index, int movieId) {
    // Fetched through the getter, so the pack exists and its slots have been checked before one is
    // filled. An index that no slot has changes nothing.
    std::vector<DiyMovieSlotInfo>& slots = GetDiyMoviePackInfo(iapId).diyMovieSlotInfos;
    const auto slot = std::ranges::find(slots, index, &DiyMovieSlotInfo::index);
    if (slot != slots.end()) slot->movieId = movieId;
}

void RecordData::AddSuperAccelerationItem(int id, int num) { AddTo(superAccelerationItems[id], num); }

}  // namespace PellixQuenby
