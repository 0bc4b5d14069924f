#include "ui/main/tips/tips_pop_manager.h"

#include "data/config/table_extensions.h"
#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTipsPopManager);

namespace {

// However long the queue, it drains in a second and a half or so.
float SecondsUntilNext(int waiting) {
    constexpr int kLongQueue = 10;
    constexpr float kBaseSeconds = 0.5f, kSecondsEach = 0.1f;
    return (std::min(waiting, kLongQueue) * kSecondsEach + kBaseSeconds) / std::max(waiting, 1);
}

// As far as a tip's animation carries it up, in units.
constexpr float kRise = 240;

bool IsCounted(CommonRewardType type) {
    using enum CommonRewardType;
    return (type >= Diamond && type <= KeySuperRare) || (type >= GoldCoin && type <= SuperAccItem4);
}

}  // namespace

void PellixTipsPopManager::Init() { itemPool.emplace(itemTemplate, content); }

void PellixTipsPopManager::PopText(std::string text) {
    tipsPopInfos.push_back({{TipsPopType::Text, std::move(text), {}}});
}

void PellixTipsPopManager::PopIconText(Sprite sprite, std::string text) {
    tipsPopInfos.push_back({{TipsPopType::Icon, std::move(text), sprite}});
}

void PellixTipsPopManager::PopReward(CommonRewardType type, float valueRaw) {
    const int value = RoundToInt(valueRaw);
    const PellixRewardManager& rewards = *PellixRewardManager::Instance();
    if (IsCounted(type))
        PopIconText(rewards.GetRewardIcon(type, value), "+" + rewards.GetRewardValueStr(type, value));
    else if (type == CommonRewardType::Assistant)
        PopText(Loc::GetText(TableManager::TbAssistant().GetById(value).NameIdt));
}

void PellixTipsPopManager::PopCash(int added) {
    PopIconText(PellixRewardManager::Instance()->GetRewardIcon(CommonRewardType::Cash, 0),
                "+" + PellixUIManager::GetMoneyStr(added));
}

void PellixTipsPopManager::PopRewards(std::string_view iapId) {
    const GiftPackData* pack = TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
    if (!pack) return;
    for (const Vec2& reward : pack->Rewards) PopReward(static_cast<CommonRewardType>(TruncToInt(reward.x)), reward.y);
}

// During a lesson a tip waits while its way up lies over the guide or the lesson's page, and one already on its way
// that the guide or a page of the lesson comes over goes back to the front of the queue, to go on once clear. What
// waited for a lesson still waits, once it has ended, while its way lies over the page that the lesson left open,
// which the player now reads, and rises when the player is back on the city; a tip that came after the lesson shows
// meanwhile, as it would have without one.
void PellixTipsPopManager::OnUpdate() {
    if (!itemPool) return;
    TakeBackFromTheLessonsWay();
    if (tipsPopInfos.empty()) return;
    timer -= Time::UnscaledDelta();
    if (timer > 0) return;
    const auto next = NextToShow();
    if (next == tipsPopInfos.end()) return;
    const Waiting shown = std::move(*next);
    tipsPopInfos.erase(next);
    Show(shown);
    timer = SecondsUntilNext(CountFree());
}

// Those that would come next: in a lesson all, as they go in turn; after one, those that wait for no page.
int PellixTipsPopManager::CountFree() {
    if (PellixNoviceManager::IsGuidePlaying()) return Count(tipsPopInfos);
    return static_cast<int>(std::ranges::count_if(tipsPopInfos, [this](Waiting& each) { return !IsHeld(each); }));
}

// In a lesson the tip at the front, once its way is clear, and all wait with it meanwhile.
std::deque<PellixTipsPopManager::Waiting>::iterator PellixTipsPopManager::NextToShow() {
    if (!PellixNoviceManager::IsGuidePlaying())
        return std::ranges::find_if(tipsPopInfos, [this](Waiting& each) { return !IsHeld(each); });
    if (!IsInTheLessonsWay(WayOf(tipsPopInfos.front()))) return tipsPopInfos.begin();
    for (Waiting& each : tipsPopInfos) each.hasWaitedForALesson = true;
    return tipsPopInfos.end();
}

bool PellixTipsPopManager::IsHeld(Waiting& waiting) {
    return waiting.hasWaitedForALesson && IsOverAPage(WayOf(waiting));
}

const Rect& PellixTipsPopManager::WayOf(Waiting& waiting) {
    if (!waiting.way) waiting.way = WayUp(Fill(waiting.tip), waiting.tip);
    return *waiting.way;
}

void PellixTipsPopManager::Show(const Waiting& waiting) {
    const Ref<Animator> item = Fill(waiting.tip);
    rising.push_back({item, waiting.tip, waiting.way ? *waiting.way : WayUp(item, waiting.tip)});
    item->Object().SetActive(true);
    item->Play(waiting.tip.tipsPopType == TipsPopType::Icon ? "tipsPopIcon" : "tipsPop", waiting.from);
}

// A page open over the city, such as the one a lesson ends on, whose texts or buttons that part of the screen crosses.
bool PellixTipsPopManager::IsOverAPage(const Rect& onScreen) {
    if (PellixUIManager::FocusedPage() == PellixUIManager::GetPage(UIConfig::Instance()->MainPage)) return false;
    return std::ranges::any_of(ReadableInFocus(),
                               [&](const Rect& each) { return !each.Intersection(onScreen).IsEmpty(); });
}

// Those on their way are kept outside lessons too, for one that a lesson's first speech comes over.
void PellixTipsPopManager::TakeBackFromTheLessonsWay() {
    const auto isDone = [](const Rising& each) { return !each.item->Object().IsActiveSelf(); };
    std::erase_if(rising, isDone);
    if (!PellixNoviceManager::IsGuidePlaying()) return;
    // Latest first, so that they queue again in the order they came.
    for (auto each = rising.rbegin(); each != rising.rend(); ++each) {
        if (!IsInTheLessonsWay(each->way)) continue;
        tipsPopInfos.push_front({each->tip, true, each->item->CurrentState().normalizedTime, each->way});
        each->item->Object().SetActive(false);
        timer = 0;
    }
    std::erase_if(rising, isDone);
}

Ref<Animator> PellixTipsPopManager::Fill(const TipsPopInfo& tip) {
    const bool hasIcon = tip.tipsPopType == TipsPopType::Icon;
    const Ref<Animator> item = itemPool->GetPooledObject(false)->GetComponent<Animator>();
    item->Find("pane_text")->SetActive(!hasIcon);
    item->Find("pane_icon")->SetActive(hasIcon);
    item->Find<Text>(hasIcon ? "pane_icon/text" : "pane_text/text")->SetText(tip.textStr);
    item->Find<Image>("pane_icon/icon")->SetSprite(tip.sprite);
    return item;
}

// From where its pane starts, at the middle of the content, to as high as the animation carries it.
Rect PellixTipsPopManager::WayUp(const Ref<Animator>& filled, const TipsPopInfo& tip) const {
    const Ref<RectTransform> pane =
        filled->Find<RectTransform>(tip.tipsPopType == TipsPopType::Icon ? "pane_icon" : "pane_text");
    const Ref<RectTransform> start = content->GetComponent<RectTransform>();
    const Rect from = start->ScreenRect();
    const float toScreen = from.Width() / start->Size().x;
    const Vec2 half = pane->Size() * (toScreen / 2);
    return {from.Center() - half, from.Center() + half + Vec2(0, kRise * toScreen)};
}

}  // namespace Pellix
