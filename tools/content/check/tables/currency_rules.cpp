#include <fmt/ranges.h>

#include "content/check/tables/rule.h"
#include "data/save/record_data.h"

// Diamonds and gold coins buy what cash cannot: the districts' top levels, the single facilities and the gold-coin
// buildings' dearer levels. A player who never pays must be given enough of them to finish every cinema.
namespace Content {
namespace {

// The gold-coin buildings are where gold coins come from, counted at the first building's first level over this many
// hours of play. Gold coins buy only the districts' top levels, which come last, and the game took 112 hours of play
// to finish.
constexpr int kHoursOfGoldCoins = 40;

struct Ledger {
    void Add(std::string name, int amount) { entries.emplace_back(std::move(name), amount); }
    int Total() const {
        int total = 0;
        for (const auto& [name, amount] : entries) total += amount;
        return total;
    }
    std::string ToText() const {
        std::vector<std::string> parts;
        for (const auto& [name, amount] : entries) parts.push_back(fmt::format("{} {}", amount, name));
        return fmt::format("{}", fmt::join(parts, ", "));
    }

    std::vector<std::pair<std::string, int>> entries;
};

struct Prices {
    int diamonds = 0, goldCoins = 0;
};

Ledger AskedFor(CommonRewardType currency) {
    Ledger asked;
    int districts = 0, singles = 0;
    for (const LevelData& cinema : TableManager::TbLevels().DataList())
        for (const FacilityData* facility : cinema.FacilityList())
            for (const FacilityLevelInfo& info : facility->LevelInfo) {
                const int price =
                    std::max(currency == CommonRewardType::Diamond ? info.UpCostDiamond : info.UpCostGoldcoin, 0);
                (facility->DistrictData() ? districts : singles) += price;
            }
    asked.Add("for the districts' top levels", districts);
    if (singles > 0) asked.Add("for the single facilities", singles);
    if (currency == CommonRewardType::Diamond) {
        int buildings = 0;
        for (const GoldCoinBuildingData& building : TableManager::TbGoldCoinBuilding().DataList())
            for (const GoldCoinBuildingInfo& level : building.BuildingInfo)
                if (level.CostType == BuildingCostType::Diamond) buildings += level.CostValue;
        asked.Add("for the gold-coin buildings", buildings);
    }
    return asked;
}

Ledger GivenOnce(CommonRewardType currency, TaskRewardType taskCurrency) {
    Ledger given;
    const PellixQuenby::RecordData fresh(0);
    given.Add("at the start", currency == CommonRewardType::Diamond ? fresh.diamond : fresh.goldCoin);
    int tasks = 0, boxes = 0;
    for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
        for (const TaskData* task : cinema.TaskList())
            if (task->RewardType == taskCurrency) tasks += task->RewardValue;
        for (const Vec2& reward : cinema.LevelTaskRewards)
            if (TruncToInt(reward.x) == ToInt(currency)) boxes += TruncToInt(reward.y);
    }
    given.Add("from the tasks", tasks);
    if (boxes > 0) given.Add("from the cinemas' task boxes", boxes);
    return given;
}

void MustPay(std::string_view currency, const Ledger& asked, const Ledger& given) {
    TableFile("TbTasks").Must(given.Total() >= asked.Total(),
                              fmt::format("give the {} {} that the cinemas ask ({}), but give {} ({})", asked.Total(),
                                          currency, asked.ToText(), given.Total(), given.ToText()));
}

// What comes daily (signing in, time online, the ranking, festivals, the season pass) is left out: it is what a
// player who comes back every day has to spend on boxes and speed-ups.
const Check diamonds([](const Folders&) {
    using enum CommonRewardType;
    MustPay("diamonds", AskedFor(Diamond), GivenOnce(Diamond, TaskRewardType::Diamond));
});

const Check goldCoins([](const Folders&) {
    using enum CommonRewardType;
    Ledger coins = GivenOnce(GoldCoin, TaskRewardType::GoldCoin);
    const GoldCoinBuildingInfo& first = TableManager::TbGoldCoinBuilding().DataList().at(0).BuildingInfo.at(1);
    coins.Add(fmt::format("from the first gold-coin building in {} hours", kHoursOfGoldCoins),
              TruncToInt(kHoursOfGoldCoins * 3600 / first.GoldCoinTimeCost));
    MustPay("gold coins", AskedFor(GoldCoin), coins);
});

}  // namespace
}  // namespace Content
