/*
 * Keeps the column of task cards in step with the manager's tasks and animates claims. A card's
 * button either claims its reward through the manager or jumps to a page where the task can be
 * advanced. Claim messages are queued by the panel, and OnUpdate plays them one at a time.
 * UpdateUI rebuilds the column and drops queued and running animations, while UpdateData just
 * refreshes the cards already shown.
 */
#include "progression/activity/activity_task_panel.h"

#include "data/settings/ui_config.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/activity/activity_page.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixActivityTaskCellView);
REGISTER_COMPONENT(PellixActivityTaskPanel);

namespace {

using enum ActivityTaskState;

constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kOffScreen{-1500, 0};

PellixActivityManager& Event() { return *PellixActivityManager::Instance(); }

void Place(const Component& card, Vec2 place) { card.GetComponent<RectTransform>()->SetAnchoredPosition(place); }

// Places the card at once, so that it does not wait for the tween's first step. The card is the
// tween's target, which is what lets Tweens::Kill find it, and the lambda holds it by reference,
// so it must outlive the tween. Unscaled time keeps the slide in step with the RealSeconds waits
// in TaskCompleteAnimation.
void Slide(const Component& card, Vec2 from, Vec2 to) {
    Place(card, from);
    Tweens::Float(&card, 0, 1, kSlideSeconds, [&card, from, to](float t) { Place(card, LerpUnclamped(from, to, t)); })
        .SetEase(Easing::InOutCubic)
        .SetUnscaled();
}

}  // namespace

void PellixActivityTaskCellView::OnCreate() {
    mainBtn->OnClick(this, &PellixActivityTaskCellView::OnMainButtonPressed);
}

void PellixActivityTaskCellView::SetData(RuntimeActivityTask task) {
    data = task;
    Object().SetName("task" + std::to_string(ID()));
    UpdateUI();
}

void PellixActivityTaskCellView::UpdateUI() {
    const ActivityTask& task = *data.Data;
    const bool isDaily = task.ActivityType == ActivityType::Daily;
    titleCoinText->SetTerm(isDaily ? "Activity_UI_Daily" : "Activity_UI_Challenge");
    titleCoinText->SetColor(isDaily ? dailyTitleColor : challengeTitleColor);
    descriptionText->SetText(Loc::GetModelText("Activity_Cell_Description_" + EnumName(task.TaskType), task.Target));
    tokenIcon->SetSprite(PellixActivityPage::TokenOf(task.ActivityType));
    RewardText->SetText(task.Reward);

    // Progress can run past the target, so it is capped: 12 of 10 shows as 10/10 with a full bar.
    const int progress = std::min(data.Record().Value, task.Target);
    progressText->SetText(Format("{0}/{1}", progress, task.Target));
    // The cast avoids integer division, which would leave the bar empty until the target is met: 3
    // of 4 fills 0.75. Target must not be zero.
    progressFill->SetFillAmount(static_cast<float>(progress) / task.Target);
    UpdateButton();
}

// A done task swaps its button for the finished layer. Otherwise a reward to claim comes before a
// jump, and the grey look is for a task that offers neither, whose press does nothing.
void PellixActivityTaskCellView::UpdateButton() {
    const auto show = [this](std::string_view term, Sprite look) {
        buttonText->SetTerm(term);
        mainBtn->GetImage()->SetSprite(look);
    };
    finishedLayer->SetActive(data.TaskState() == Done);
    mainBtn->SetActive(data.TaskState() != Done);
    if (data.TaskState() == WaitForGain)
        show("Activity_UI_WaitForGain", yellowBtnSprite);
    else if (data.CanJump())
        show("Activity_UI_Jump", normalBtnSprite);
    else
        show("Common_Button_Receive", greyBtnSprite);
}

void PellixActivityTaskCellView::OnMainButtonPressed() {
    if (data.TaskState() == WaitForGain) {
        PellixUIBasePage::PlayClickSound();
        // The icon's position and the token type are read before the task is claimed, while the
        // card still shows the claimed task.
        Object().GetComponentInParent<PellixActivityPage>()->FlyItem(tokenIcon->GetRect().WorldPosition(),
                                                                     data.Data->ActivityType);
        Event().CompleteTask(ID());
        UpdateUI();
    } else if (data.TaskState() == Unfinished && data.CanJump()) {
        PellixUIManager::Close(UIConfig::Instance()->ActivityPage);
        data.Jump();
    }
}

void PellixActivityTaskPanel::OnCreate() {
    Messenger<>::AddListener("OnActivityTaskUpdate", this, [this] {
        if (IsLive()) UpdateUI();
    });
    Messenger<>::AddListener("OnActivityTaskUpdateProgress", this, &PellixActivityTaskPanel::UpdateData);
    // Claims are queued instead of played at once, since several can arrive during one animation.
    // A panel that is not live skips them, having no slide to show.
    Messenger<ActivityClaim>::AddListener("OnActivityTaskComplete", this, [this](ActivityClaim claim) {
        if (IsLive()) completeIdList.push_back(claim);
    });
}

// Everything in flight is dropped first, because the cards are about to be laid out afresh.
// Stopping the routines also has to precede the growth of cellList: TaskCompleteAnimation holds a
// span over it, which a reallocation would leave dangling.
void PellixActivityTaskPanel::UpdateUI() {
    completeIdList.clear();
    isAnimation = false;
    StopAllRoutines();
    onlyShopLayer->SetActive(!Event().IsTaskActive());

    const auto& tasks = Event().RuntimeShowedActivityTaskDic;
    shownCount = Event().IsTaskActive() ? Count(tasks) : 0;
    content->SetHeight(cellInterval * shownCount);
    // Cards are added when short and hidden when in excess, so the column reuses them and never
    // shrinks.
    while (Count(cellList) < shownCount)
        cellList.push_back(itemPrefab.Instantiate<PellixActivityTaskCellView>(&content->Object()));
    for (int i = 0; i < Count(cellList); ++i) {
        // A slide still running would overwrite the place set below.
        Tweens::Kill(&*cellList[i]);
        cellList[i]->SetActive(i < shownCount);
        Place(*cellList[i], PlaceOf(i));
        if (i < shownCount) cellList[i]->SetData(tasks[i]);
    }
}

void PellixActivityTaskPanel::ResetPosition() { scroll->SetScrollPosition(0); }

void PellixActivityTaskPanel::UpdateData() {
    if (!IsLive()) return;
    // A new season reports progress before it announces itself, while the cards still hold the old one's tasks.
    for (const Card& card : std::span(cellList).first(shownCount))
        if (Event().RuntimeActivityTaskDic.contains(card->ID())) card->UpdateUI();
}

// Plays one claim at a time, as two animations would both reorder cellList. The routine takes its
// claim by value, so the queue's entry can be removed straight away.
void PellixActivityTaskPanel::OnUpdate() {
    if (isAnimation || completeIdList.empty()) return;
    StartRoutine(TaskCompleteAnimation(completeIdList.front()));
    completeIdList.pop_front();
}

Routine PellixActivityTaskPanel::TaskCompleteAnimation(ActivityClaim claim) {
    const auto [id, nextId] = claim;
    const auto cards = std::span(cellList).first(shownCount);
    int index =
        static_cast<int>(std::ranges::find(cards, id, [](const Card& card) { return card->ID(); }) - cards.begin());
    // The claimed task has no card on show. Returning before isAnimation is set lets OnUpdate go
    // on to the next claim.
    if (index == shownCount) co_return;

    isAnimation = true;
    // A copy: the cards can change while this waits.
    const Card card = cards[index];  // NOLINT(performance-unnecessary-copy-initialization)
    Slide(*card, PlaceOf(index), PlaceOf(index) + kOffScreen);
    co_await RealSeconds(kSlideSeconds);
    // Ends whatever is left of the outward slide, which would otherwise compete with the slide
    // back in over the same position.
    Tweens::Kill(&*card);

    // A negative nextId means no successor. With one, the card keeps its index and returns with
    // the new task.
    if (nextId >= 0) {
        card->SetData(Event().RuntimeActivityTaskDic.at(nextId));
    } else {
        // Moves the claimed card to the end while those below close the gap. With 4 cards and
        // index 1, the cards at 2 and 3 slide up to 1 and 2, and index ends at 3, where the
        // claimed card comes back in. Swapping keeps cellList in the order shown.
        for (; index + 1 < shownCount; ++index) {
            std::swap(cards[index], cards[index + 1]);
            Slide(*cards[index], PlaceOf(index + 1), PlaceOf(index));
        }
    }
    Slide(*card, PlaceOf(index) + kOffScreen, PlaceOf(index));
    co_await RealSeconds(kSlideSeconds);
    isAnimation = false;
}

}  // namespace Pellix
