#include "ui/main/tips/tips_pop_manager.h"

#include "data/config/table_extensions.h"
#include "data/config/table_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "simulation/rewards/reward_manager.h"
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
    tipsPopInfos.push_back({TipsPopType::Text, std::move(text), {}});
}

void PellixTipsPopManager::PopIconText(Sprite sprite, std::string text) {
    tipsPopInfos.push_back({TipsPopType::Icon, std::move(text), sprite});
}

void PellixTipsPopManager::PopReward(CommonRewardType type, float valueRaw) {
    const int value = RoundToInt(valueRaw);
    const PellixRewardManager& rewards = *PellixRewardManager::Instance();
    if (IsCounted(type))
        PopIconText(rewards.GetRewardIcon(type, value), "+" + std::to_string(rewards.GetRewardValue(type, value)));
    else if (type == CommonRewardType::Assistant)
        PopText(Loc::GetText(TableManager::TbAssistant().GetById(value).NameIdt));
}

void PellixTipsPopManager::PopRewards(std::string_view iapId) {
    const GiftPackData* pack = TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
    if (!pack) return;
    for (const Vec2& reward : pack->Rewards) PopReward(static_cast<CommonRewardType>(TruncToInt(reward.x)), reward.y);
}

void PellixTipsPopManager::OnUpdate() {
    if (tipsPopInfos.empty() || !itemPool) return;
    timer -= Time::UnscaledDelta();
    if (timer > 0 || IsUnderGuide(Path())) return;
    Show(tipsPopInfos.front());
    tipsPopInfos.pop_front();
    timer = SecondsUntilNext(Count(tipsPopInfos));
}

// Where the guide speaks or points on the way up, the next tip waits for it.
Rect PellixTipsPopManager::Path() const {
    const Ref<RectTransform> start = content->GetComponent<RectTransform>();
    const Rect shown = start->ScreenRect();
    return {shown.min, shown.max + Vec2(0, kRise * shown.Height() / start->Size().y)};
}

void PellixTipsPopManager::Show(const TipsPopInfo& tip) {
    const bool hasIcon = tip.tipsPopType == TipsPopType::Icon;
    const Ref<Animator> item = itemPool->Get<Animator>();
    item->Find("pane_text")->SetActive(!hasIcon);
    item->Find("pane_icon")->SetActive(hasIcon);
    item->Find<Text>(hasIcon ? "pane_icon/text" : "pane_text/text")->SetText(tip.textStr);
    item->Find<Image>("pane_icon/icon")->SetSprite(tip.sprite);
    item->Play(hasIcon ? "tipsPopIcon" : "tipsPop");
}

}  // namespace Pellix
