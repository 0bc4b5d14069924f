#include "data/config/table_manager.h"
#include "engine/ui/graphics/text.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Pellix {
namespace {

// A cash reward counts in minutes of income: each tile that offers one, and the tip that a claim shows, must tell
// the cash that the claim pays, in the money form.
struct CashReward {
    const char* name;
    // Leaves the tile in sight. Most cash rewards stop at the office's cap, which a cinema at its top holds clear.
    const char* setup;
    const char* shown;  // The tile's figure, after a "+" or an "x " if it has one.
    const char* claim;
    bool tips = false;           // The claim shows a tip for each reward.
    void (*tables)() = nullptr;  // Changes the rows that the reward comes from.
};

// A report's cash reward that counts part of a minute of income.
void ReportCashInPartsOfAMinute() {
    for (const DailyIncomeData& goal : TableManager::TbDailyIncome().DataList())
        for (Vec2& reward : const_cast<DailyIncomeData&>(goal).Reward)
            if (RoundToInt(reward.x) == ToInt(CommonRewardType::Cash)) reward.y += 0.5f;
}

constexpr const char* kEmptyOffice = "set /GameLevelRecord/1/cash 0\n";

const CashReward kCashRewards[] = {
    {"Report", "raise 0.1\nwait 2\nopen PellixStatisticsRewardPage\nwait 1", "PellixStatisticsRewardPage/textValue3",
     "tap PellixStatisticsRewardPage/btnReward", true},
    {"ReportPartOfAMinute", "raise 0.1\nwait 2\nopen PellixStatisticsRewardPage\nwait 1",
     "PellixStatisticsRewardPage/textValue3", "tap PellixStatisticsRewardPage/btnReward", true,
     ReportCashInPartsOfAMinute},
    {"SignIn", "max-out\nwait 2\nset /signInDaysTotal 2\ntap btnSignIn", "day3/panebottom/textValue",
     "tap SignInPage/btnGet"},
    {"OnlineTime", "max-out\nwait 2\nset /onlineTime 7200\ntap btnSignIn\ntap SignInPage/btnOnlineTime",
     "paneOnlineTime/textValue", "tap paneOnlineTime/btnGet"},
    // Read behind the store's sheet: a cash reward's worth moves with the cinema's income.
    {"ShopPack",
     "raise 0.1\nwait 1\ntap btnShop\nuntil jumpDailyPack\ntap jumpDailyPack\nwait 1\ntap "
     "shop_BeginnerPack/btnBuy\nuntil CheckoutSheet/btnBuy\nwait 2",
     "shop_BeginnerPack/rewards/panel[1]/text", "tap CheckoutSheet/btnBuy\nuntil shop_BeginnerPack/purchased", true},
    {"ActivityShop",
     "max-out\nuntil btnActivity\nset /ActivityDailyCoin 100\ntap btnActivity\ntap ActivityPage/shopBtn",
     "offer101/rewardText", "tap offer101/buyBtn"},
    {"Ranking", "max-out\nwait 2\nuntil btnRank\ntap btnRank\nwait 11\nclock +9h\nuntil RankRewardPage/rewardBtn",
     "RankRewardPage/prizes/panel/text[1]", "tap RankRewardPage/rewardBtn"},
    // A festival's first envelope pays films and minutes of income; the row reads the cash where it offers it.
    {"Festival",
     "max-out\nwait 2\nset /movieTaskRecordDatas/0/MovieTaskDifficulty 0\nset /movieTaskRecordDatas/0/movieTaskState "
     "3\nopen MovieTaskPage\nwait 1",
     "paneRewards/row/rewardNum1", "tap MovieTaskPage/btnGet"},
};

std::string Figure(std::string_view path) {
    const Ref<GameObject> node = Playtest::FindVisible(path);
    if (!node) return "(" + std::string(path) + " is not shown)";
    std::string text = node->GetComponent<Text>()->PlainText();
    for (std::string_view lead : {"+", "x "})
        if (text.starts_with(lead)) text.erase(0, lead.size());
    return text;
}

class CashRewards : public testing::TestWithParam<CashReward> {
protected:
    static Playtest::Options SkippingTutorial() {
        Playtest::Options options;
        options.skipTutorial = true;
        return options;
    }
    Playtest::Session session{SkippingTutorial()};
};

TEST_P(CashRewards, TheTileAndTheTipTellTheCashThatTheClaimPays) {
    const CashReward& reward = GetParam();
    session.Run("ready");
    if (reward.tables) reward.tables();
    session.Run(std::string(reward.setup) + "\n" + kEmptyOffice + "wait 0.5");
    // So that the city earns nothing meanwhile, and the cash that comes is the claim's.
    TimeManager::PauseGame();
    session.Run("wait 0.2");
    const std::string shown = Figure(reward.shown);
    const int64_t before = CinemaRecord().cash;
    session.Run(reward.claim);
    const std::string paid = PellixUIManager::GetMoneyStr(CinemaRecord().cash - before);
    TimeManager::StartGame();
    EXPECT_EQ(shown, paid);
    if (!reward.tips) return;
    const auto tipTells = [&] {
        return std::ranges::any_of(
            Playtest::FindAllVisible("Feedback/Tips/content/pane_icon/text"),
            [&](const Ref<GameObject>& tip) { return tip->GetComponent<Text>()->PlainText() == "+" + paid; });
    };
    EXPECT_TRUE(session.RunUntil(tipTells, 10)) << "no tip tells +" << paid;
}

INSTANTIATE_TEST_SUITE_P(, CashRewards, testing::ValuesIn(kCashRewards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellix
