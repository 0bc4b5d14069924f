/*
 * Lists the cinemas in recycled cells, framed by one cell for what is to come and one description.
 * The page is the list's source: it maps a cell index to a template and a level Id, and the cinema
 * cell then draws itself from the level row and the save record. Claiming a milestone writes to
 * the record and runs SetData again, so the cell is redrawn from the same data that it changed.
 */
#include "engine/localisation/localisation.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/game_level_manager.h"
#include "ui/main/levels/cinema_standing.h"

namespace Pellix {

// A cinema in the plain list: what opens it while it is locked, and afterwards its tasks with their milestones.
// This list reads a level's reward entries as (tasks to do, kind of reward), and only ticks them off.
class PellixGameLevelSwitchCellItem : public CellView {
public:
    // A cell may have shown another cinema before, so both panes are set each time, the hidden one
    // included.
    void SetData(const LevelData& level) {
        const CinemaStanding cinema{level};
        image->SetSprite(level.Image);
        textName->SetTerm(level.NameIdt);
        paneLocked->SetActive(!cinema.IsOpen());
        paneUnlocked->SetActive(cinema.IsOpen());
        if (cinema.IsOpen())
            ShowTasks(cinema);
        else
            ShowRequirements(cinema);
    }

private:
    void ShowRequirements(const CinemaStanding& cinema) {
        // The requirement names the cinema before this one, so a locked cinema needs a row with
        // the preceding Id.
        const LevelData& previous = TableManager::TbLevels().GetById(cinema.level.Id - 1);
        PellixUIManager::SetModelText(textRequire, Localisation::Translate(previous.NameIdt));
        ShowProgress(*barRating, cinema.PreviousRating(), cinema.level.UnlockRank);
        ShowProgress(*barMovies, CinemaStanding::MoviesOwned(), cinema.level.UnlockMovieCount);
    }

    void ShowTasks(const CinemaStanding& cinema) {
        markCurrent->SetActive(cinema.IsCurrent());
        btnGo->SetActive(!cinema.IsCurrent());
        // The Id is copied into the handler, which therefore does not depend on the local standing
        // that SetData made.
        btnGo->SetOnClick(this, [id = cinema.level.Id] { PellixGameLevelManager::Instance()->SwitchToLevel(id); });
        // The last entry sets the length of the whole bar, so the entries need to be in rising
        // order of tasks, and there has to be at least one.
        const int goal = TruncToInt(cinema.level.LevelTaskRewards.back().x);
        ShowProgress(*barTasks, cinema.Record().MaxNormalTaskIndex, goal);
        // The loop runs over the buttons, so the level needs at least as many reward entries as
        // the cell has milestone buttons.
        for (int index = 0; index < Count(milestones); ++index) ShowMilestone(cinema, index, goal);
    }

    // The standing is passed and captured as a copy, since the caller's own is gone by the time of
    // a tap. The copy still refers to the level's row, which must stay in place as long as the
    // handler does.
    void ShowMilestone(CinemaStanding cinema, int index, int goal) {
        const Vec2 entry = cinema.level.LevelTaskRewards.at(index);
        const bool isClaimed = cinema.Record().GetLevelTaskRewardState(index) != 0;
        Button& button = *milestones[index];
        const float barWidth = barTasks->GetComponent<RectTransform>()->Width();
        // Places the button along the bar in proportion to its task count. On a bar 300 wide with
        // a goal of 50, the milestone at 20 tasks sits at 300 * 20 / 50 = 120. Clamping keeps a
        // milestone beyond the goal at the bar's end.
        button.GetRect().SetAnchoredPosition({barWidth * Clamp01(entry.x / static_cast<float>(goal)), 0});
        button.Find<Image>("icon")->SetSprite(
            CommonRewardType{TruncToInt(entry.y)} == CommonRewardType::Diamond ? spriteDiamond : spriteCash);
        button.Find("tick")->SetActive(isClaimed);
        // A tap is possible only between reaching the milestone and ticking it off.
        button.SetInteractable(!isClaimed && cinema.Record().MaxNormalTaskIndex >= TruncToInt(entry.x));
        button.SetOnClick(this, [this, cinema, index] {
            cinema.Record().SetLevelTaskRewardState(index, 1);
            // Redrawing the cell shows the tick and disables the button that was just tapped.
            SetData(cinema.level);
        });
    }

    void ShowProgress(GameObject& bar, int value, int goal) const {
        const Ref<Image> fill = bar.Find("fill")->GetComponent<Image>();
        fill->SetFillAmount(static_cast<float>(value) / static_cast<float>(goal));
        fill->SetSprite(value >= goal ? spriteProgressFull : spriteProgress);
        bar.Find("text")->GetComponent<Text>()->SetText(Format("{0}/{1}", value, goal));
    }

    Ref<Image> image;
    Ref<Text> textName, textRequire;
    Ref<GameObject> paneLocked, paneUnlocked, markCurrent, barRating, barMovies, barTasks;
    Ref<Button> btnGo;
    std::vector<Ref<Button>> milestones;
    Sprite spriteProgress, spriteProgressFull, spriteDiamond, spriteCash;
    FIELDS(image, textName, textRequire, paneLocked, paneUnlocked, markCurrent, barRating, barMovies, barTasks, btnGo,
           milestones, spriteProgress, spriteProgressFull, spriteDiamond, spriteCash);
};

// The cinemas as a plain list, the last one first. The main page opens the map instead.
class PellixGameLevelSwitchPage : public PellixUIBasePage, public ListSource {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        list->ReloadData();
        // The inverse of the mapping in GetCellView: with five cinemas, the one with Id 2 is at
        // index 5 + 1 - 2 = 4. Both rely on the Ids running from 1 to the number of levels.
        list->JumpToDataIndex(LevelCount() + 1 - PellixGameLevelManager::CurrentLevelTableData->Id);
    }

private:
    void OnCreate() override {
        CloseWith(closeBtn, Sparkle::Yes);
        list->SetSource(this);
    }

    static int LevelCount() { return Count(TableManager::TbLevels().DataList()); }
    // With five cinemas, index 0 is the cell for what is to come, 1 to 5 are the cinemas with Ids
    // 5 down to 1, and 6 is the description.
    const Template& CellAt(int index) const {
        return index == 0 ? cellToCome : index <= LevelCount() ? cellCinema : cellDescription;
    }

    int GetNumberOfCells(RecyclingList&) override { return LevelCount() + 2; }
    // Sizes come from the same template choice as the views, so the two cannot disagree.
    float GetCellViewSize(RecyclingList&, int index) override { return list->MeasureCell(CellAt(index)); }
    Ref<CellView> GetCellView(RecyclingList&, int index) override {
        const Ref<CellView> view = list->GetCellView<CellView>(CellAt(index));
        // The first and last cells are of another kind, so the cast yields nothing and they need
        // no data.
        if (const auto cinema = view.As<PellixGameLevelSwitchCellItem>())
            cinema->SetData(TableManager::TbLevels().GetById(LevelCount() + 1 - index));
        return view;
    }

    Ref<Button> closeBtn;
    Ref<RecyclingList> list;
    Template cellToCome, cellCinema, cellDescription;
    FIELDS(closeBtn, list, cellToCome, cellCinema, cellDescription);
};

REGISTER_COMPONENT(PellixGameLevelSwitchCellItem);
REGISTER_COMPONENT(PellixGameLevelSwitchPage);

}  // namespace Pellix
