/*
 * Compares a game day's current incomes with a stored snapshot and presents the difference. The
 * figures are taken once in OnOpen, which passes them to the lines, the goal bar and the summary,
 * so they stand still while the page is open. The two hints draw their advice separately at the
 * same moment; a click on one opens the page it names and then closes the report.
 */
#include "progression/report/statistics_page.h"

#include "data/config/table_manager.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "store/shop/shop_page.h"

namespace Pellix {

REGISTER_COMPONENT(IncomeLine);
REGISTER_COMPONENT(ReportHint);
REGISTER_COMPONENT(PellixStatisticsPage);

namespace {

constexpr std::string_view kGoalColor = "#31ff2c", kSummaryColor = "#f6a754";

std::string Colored(std::string_view color, const std::string& text) {
    return Format("<color={0}>{1}</color>", color, text);
}

// Has the same shape as the stored snapshot, so that each income can be compared with its
// counterpart.
StatisticsRecordData IncomesOf(const PellixDistrictsManager& cinema) {
    return {.SaveTime = DateTime::Now(),
            .ScreeningRoomIncomesChange = TruncToInt(cinema.GetTotalScreeningRoomProfitPerDay()),
            .SaleIncomesChange = TruncToInt(cinema.GetTotalSalesIncomePerDay()),
            .TipsIncomesChange = TruncToInt(cinema.GetTotalTipsPerDay()),
            .TotalIncomes = TruncToInt(cinema.GetTotalProfitPerDay())};
}

}  // namespace

// The change is written without a sign, so arrow and colour carry the direction: 800 after 1000
// reads 200 with sprDown and downColor.
void IncomeLine::Show(int64_t current, int64_t before) const {
    textIncome->SetText(PellixUIManager::GetMoneyStr(current));
    arrow->SetSprite(current > before ? sprUp : sprDown);
    textChange->SetText(PellixUIManager::GetMoneyStr(std::abs(current - before)));
    textChange->SetColor(current < before ? downColor : upColor);
}

void ReportHint::OnCreate() { btnJump->OnClick(this, &ReportHint::OnJumpClick); }

void ReportHint::Draw() {
    // There must be at least one hint. The draw is kept in mode so that OnJumpClick opens the page
    // that belongs to the text shown.
    mode = Random::Effects().Range(0, Count(hints));
    textInfo->SetTerm(hints[mode].term);
    imageIco->SetSprite(hints[mode].icon);
    imageBg->SetSprite(hints[mode].background);
}

void ReportHint::OnJumpClick() {
    PellixUIBasePage::PlayCloseEffect(*btnJump);
    if (const auto shop = PellixUIManager::Open<PellixShopPage>(Template{hints[mode].page}))
        shop->SetChildPos(ShopPageId::Assistant);
    Object().GetComponentInParent<PellixStatisticsPage>()->OnCloseClick();
}

void PellixStatisticsPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnBGClose);
}

void PellixStatisticsPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    const PellixDistrictsManager& cinema = *PellixDistrictsManager::Current;
    const auto snapshot = SaveRecord().GetCurrentStatisticsRecordData(SaveRecord().IsFirstDay());
    // Without a snapshot the comparison is with zeros, so each change equals the whole income.
    const StatisticsRecordData now = IncomesOf(cinema), before = snapshot ? *snapshot : StatisticsRecordData{};

    ShowGoal(now.TotalIncomes);
    lineTickets->Show(now.ScreeningRoomIncomesChange, before.ScreeningRoomIncomesChange);
    lineSales->Show(now.SaleIncomesChange, before.SaleIncomesChange);
    lineTips->Show(now.TipsIncomesChange, before.TipsIncomesChange);
    lineTotal->Show(now.TotalIncomes, before.TotalIncomes);
    textTraffic->SetText(RoundToInt(cinema.GetCustomerTrafficPerDay()));
    textTickets->SetText(RoundToInt(cinema.GetTotalTicketPerDay()));
    textAudience->SetText(RoundToInt(cinema.GetTotalScreeningRoomCustomerPerDay()));
    ShowSummary(now, before);
    hintUp->Draw();
    hintDown->Draw();
}

void PellixStatisticsPage::ShowGoal(int64_t total) {
    const auto& goals = TableManager::TbDailyIncome();
    const DailyIncomeData* next = goals.GetOrDefault(SaveRecord().GetStatisticsLevel());
    // Past the last level the final goal stays in place, so the table must not be empty.
    const int goal = next ? next->Goal : goals.DataList().back().Goal;
    textMax->SetText(PellixUIManager::GetMoneyStr(total));
    // The cast keeps the fraction: 750 of 1000 fills 0.75, where whole numbers would give 0.
    cashMax->SetFillAmount(static_cast<float>(total) / goal);
    textDailyIncomeAchievement->SetText(Loc::GetModelText("BusinessReport_Text_DailyIncomeAchievement",
                                                          Colored(kGoalColor, PellixUIManager::GetMoneyStr(goal))));
}

void PellixStatisticsPage::ShowSummary(const StatisticsRecordData& now, const StatisticsRecordData& before) {
    struct Source {
        std::string_view term;
        int64_t change;
    };
    const Source sources[] = {
        {"Statistics_DailyProfit_Txt_Fare",
         std::abs(now.ScreeningRoomIncomesChange - before.ScreeningRoomIncomesChange)},
        {"Statistics_DailyProfit_Txt_Trade", std::abs(now.SaleIncomesChange - before.SaleIncomesChange)},
        {"Statistics_DailyProfit_Txt_Fee", std::abs(now.TipsIncomesChange - before.TipsIncomesChange)}};
    // Changes count by size, so a fall can win too. Of equal changes the first listed is taken.
    const Source& mover = *std::ranges::max_element(sources, {}, &Source::change);
    const int64_t growth = now.TotalIncomes - before.TotalIncomes;
    // Multiplied before the division, as a part smaller than the growth would otherwise come out
    // as 0: a change of 300 in a growth of 400 gives 75. Without growth the share is 0, which also
    // avoids dividing by zero.
    const int64_t share = growth > 0 ? mover.change * 100 / growth : 0;
    const char* since =
        SaveRecord().IsFirstDay() ? "BusinessReport_Text_DataSourcesA" : "BusinessReport_Text_DataSourcesC";
    textWanFa->SetText(Loc::GetModelText(
        "BusinessReport_Text_BusinessReportDesc", Colored(kSummaryColor, Loc::GetText(since)),
        Colored(kSummaryColor, Loc::GetText(mover.term)), Colored(kSummaryColor, std::to_string(share) + "%")));
}

}  // namespace Pellix
