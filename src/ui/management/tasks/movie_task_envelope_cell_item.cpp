/*
 * Draws a festival task in compact form: stars for rarity, rewards, the buttons its state allows,
 * and a clock. RefreshCellView copies the state from the record before anything else, because the
 * other methods choose by that copy. Clicks go to handlers inherited from MovieTaskRow, so this
 * class only decides what is visible.
 */
#include "data/settings/game_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui.h"
#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"
#include "ui/management/tasks/movie_task_row.h"

namespace Pellix {

// A festival as a sealed envelope: the compact design of its row.
class PellixMovieTaskEnvelopeCellItem : public MovieTaskRow {
public:
    void RefreshCellView() override {
        movieTaskStateNow = movieTaskRecordData->movieTaskState;
        textTitle->SetText(FestivalName());
        ShowStars();
        ShowRewards();
        ShowButtons();
        UpdateClock();
    }

private:
    using enum MovieTaskState;

    void OnCreate() override {
        btnOpen->OnClick(this, &MovieTaskRow::OnOpenClicked);
        btnOpenAd->OnClick(this, &MovieTaskRow::OnOpenAdClicked);
        btnSkip->OnClick(this, &MovieTaskRow::OnSkipClicked);
        btnCancel->OnClick(this, &MovieTaskRow::OnCancelClicked);
        btnGet->OnClick(this, &MovieTaskRow::OnGetClicked);
    }

    void ShowStars() const {
        constexpr std::string_view kRisingRarities = "CBAS";
        // The position in the string gives the stars: C is at 0 and gets 1, S is at 3 and gets 4.
        // A rarity not found gives npos, which wraps to 0 with the 1 added, so no star lights.
        const int count = static_cast<int>(kRisingRarities.find(Kind().Rarity) + 1);
        for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(i < count);
    }

    void ShowRewards() const {
        const std::vector<Vec2>& rewards = movieTaskRecordData->GetReward();
        // Goes by the views, not the rewards: spare views are hidden, and rewards beyond the last
        // view are not shown.
        for (int i = 0; i < Count(paneRewards); ++i) {
            const Ref<GameObject>& view = paneRewards[i];
            view->SetActive(i < Count(rewards) && movieTaskStateNow != Cooldown);
            // Also keeps rewards[i] in range, since a view without a reward has just been switched
            // off.
            if (!view->IsActiveSelf()) continue;
            const Ref<Text> number = view->Find("number")->GetComponent<Text>();
            ShowReward(rewards[i], *view->Find("icon")->GetComponent<Image>(), *number);
            // Set after ShowReward, so this row's own colour is the one that stays.
            number->SetColor(normalRewardTextColor);
        }
    }

    void ShowButtons() const {
        const bool isOffered = movieTaskStateNow == Unlocked;
        btnOpen->SetActive(isOffered);
        btnCancel->SetActive(isOffered);
        btnGet->SetActive(movieTaskStateNow == Completed);
        ShowVideoButton(btnOpenAd, movieTaskStateNow == Locked, VideoComeSceneId::unlockMovieTask);
        ShowVideoButton(btnSkip, movieTaskStateNow == Cooldown, VideoComeSceneId::skipMovieTaskCd);
        // Marks only the row the save names as the first ready to open, and stays off while the
        // guide plays.
        openEffect->SetActive(isOffered && SaveRecord().GetFirstMovieTaskReadyToOpen() == movieTaskRecordData->id &&
                              !PellixNoviceManager::IsGuidePlaying());
    }

    void UpdateClock() const override {
        const bool isRunning = movieTaskStateNow == Progressing;
        slider->Object().SetActive(isRunning || movieTaskStateNow == Cooldown);
        // With no countdown going, the text gives the task's full length and the slider stays
        // hidden.
        if (!slider->Object().IsActiveSelf()) return textCd->SetText(TimeText(Kind().Time));
        const double left = isRunning ? movieTaskRecordData->GetTaskProgressCd() : movieTaskRecordData->GetCooldownCd();
        // The divisor must belong to the same countdown as the time left: the task's own length
        // while running, the common cooldown otherwise. With 50 of 200 seconds left the slider
        // stands at 0.75.
        slider->SetValue(static_cast<float>(1 - left / (isRunning ? Kind().Time : Rules().MovieTaskCd)));
        textCd->SetText(TimeText(left));
    }

    Ref<Text> textTitle, textCd;
    Ref<Slider> slider;
    Ref<Button> btnOpen, btnOpenAd, btnSkip, btnCancel, btnGet;
    Ref<GameObject> openEffect;
    std::vector<Ref<GameObject>> stars, paneRewards;
    Color normalRewardTextColor;
    FIELDS(textTitle, textCd, slider, btnOpen, btnOpenAd, btnSkip, btnCancel, btnGet, openEffect, stars, paneRewards,
           normalRewardTextColor);
};

REGISTER_COMPONENT(PellixMovieTaskEnvelopeCellItem);

}  // namespace Pellix
