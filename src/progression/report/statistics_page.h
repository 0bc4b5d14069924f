#pragma once

#include "engine/ui/sprites/sprite.h"
#include "framework/ui/ui_base_page.h"

namespace PellixQuenby {
struct StatisticsRecordData;
}

namespace Pellix {

// A line of the report: one income, and how it has moved.
class IncomeLine : public Component {
public:
    void Show(int64_t current, int64_t before) const;

private:
    Ref<Text> textIncome, textChange;
    Ref<Image> arrow;
    Sprite sprUp, sprDown;
    Color upColor, downColor;
    FIELDS(textIncome, textChange, arrow, sprUp, sprDown, upColor, downColor);
};

// One piece of advice out of several, with a button to the page where it can be followed.
class ReportHint : public Component {
public:
    void Draw();

private:
    struct Hint {
        std::string term, icon, background, page;
        FIELDS(term, icon, background, page);
    };

    void OnCreate() override;
    void OnJumpClick();

    Ref<Button> btnJump;
    Ref<Text> textInfo;
    Ref<Image> imageIco, imageBg;
    std::vector<Hint> hints;
    FIELDS(btnJump, textInfo, imageIco, imageBg, hints);

    int mode = 0;
};

// The business report: a game day's income by source, the next goal, visitors and advice. It changes nothing.
class PellixStatisticsPage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void ShowGoal(int64_t total);
    void ShowSummary(const StatisticsRecordData& now, const StatisticsRecordData& before);

    Ref<Button> btnClose, btnBGClose;
    Ref<Image> cashMax;
    Ref<Text> textMax, textDailyIncomeAchievement, textWanFa, textTraffic, textTickets, textAudience;
    Ref<IncomeLine> lineTickets, lineSales, lineTips, lineTotal;
    Ref<ReportHint> hintUp, hintDown;
    FIELDS(btnClose, btnBGClose, cashMax, textMax, textDailyIncomeAchievement, textWanFa, textTraffic, textTickets,
           textAudience, lineTickets, lineSales, lineTips, lineTotal, hintUp, hintDown);
};

}  // namespace Pellix
