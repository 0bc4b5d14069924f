#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "tutorial/novice_manager.h"
#include "ui/main/hud/main_page.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {

// Rewards a daily profit that has reached the business report's next goal.
class PellixStatisticsRewardPage : public PellixUIBasePage {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        PellixNoviceManager& tutorial = *PellixNoviceManager::Instance();
        tutorial.ExecutePhase(tutorial.BusinessReportPhase);
        UpdateStates();
    }

private:
    void OnCreate() override {
        btnReward->OnClick(this, &PellixStatisticsRewardPage::OnAdClick);
        OnBack(this, &PellixStatisticsRewardPage::OnClose);
    }

    void UpdateStates() {
        level = PellixRecordManager::Data()->GetStatisticsLevel();
        textTotal->SetText(PellixUIManager::GetMoneyStr(Goal().Goal));
        for (int i = 0; i < Count(rewardIcons); ++i) {
            const Vec2 reward = Goal().Reward.at(i);
            const CommonRewardType kind{TruncToInt(reward.x)};
            rewardIcons[i]->SetSprite(PellixRewardManager::Instance()->GetRewardIcon(kind, RoundToInt(reward.y)));
            textValues[i]->SetText(kind == CommonRewardType::Cash ? PellixUIManager::GetMoneyStr(CashOf(reward))
                                                                  : std::to_string(RoundToInt(reward.y)));
        }
    }

    void OnAdClick() {
        PlayClickSound();
        OnGiftPackReward(Goal().Reward);
        PellixRecordManager::Data()->SetStatisticsLevel(TodaysFigures());
        PellixRecordManager::Instance()->Save();
        // With the next goal reached already, the main page opens this one anew.
        if (!PellixUIManager::IsOpened(UIConfig::Instance()->MainPage) || !PellixMainPage::CheckStatisticsRewardPage())
            OnClose();
    }

    static void OnGiftPackReward(const std::vector<Vec2>& rewards) {
        PellixTipsPopManager& tips = *PellixTipsPopManager::Instance();
        for (const Vec2& reward : rewards) {
            const CommonRewardType kind{RoundToInt(reward.x)};
            if (kind != CommonRewardType::Cash) {
                tips.PopReward(kind, RoundToInt(reward.y));
                PellixRewardManager::Instance()->ApplyReward(kind, RoundToInt(reward.y));
                continue;
            }
            // Unlike other cash rewards, this one is a gift: the office's cap does not apply. Its tip tells the cash
            // added, which the tile tells too, and not the worth of its minutes rounded to whole ones.
            GameLevelRecordData& cinema = PellixRecordManager::Data()->GetCurrentGameLevelRecordData();
            const int before = cinema.cash;
            cinema.AddCash(CashOf(reward), true);
            tips.PopCash(cinema.cash - before);
        }
    }

    // A cash reward is so many minutes of income, taken unrounded.
    static int CashOf(Vec2 reward) { return PellixDistrictsManager::Current->GetTotalProfitByRealTime(reward.y); }

    static std::shared_ptr<StatisticsRecordData> TodaysFigures() {
        const PellixDistrictsManager& cinema = *PellixDistrictsManager::Current;
        const auto whole = [](float figure) { return static_cast<int64_t>(figure); };
        return std::make_shared<StatisticsRecordData>(
            StatisticsRecordData{DateTime::Now(), whole(cinema.GetTotalScreeningRoomProfitPerDay()),
                                 whole(cinema.GetTotalSalesIncomePerDay()), whole(cinema.GetTotalTipsPerDay()),
                                 whole(cinema.GetTotalProfitPerDay())});
    }

    const DailyIncomeData& Goal() const { return TableManager::TbDailyIncome().GetById(level); }

    Ref<Button> btnReward;
    Ref<Text> textTotal;
    std::vector<Ref<Text>> textValues;
    std::vector<Ref<Image>> rewardIcons;
    FIELDS(btnReward, textTotal, textValues, rewardIcons);
    int level = 1;
};

REGISTER_COMPONENT(PellixStatisticsRewardPage);

}  // namespace Pellix
