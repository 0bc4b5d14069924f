/*
 * Sells a box, hires a manager from it and stages the reveal. BuyBox, reached from here and from
 * the elite manager tab, pays first and then calls OpenBox, which fills in the result and hides it
 * behind a card effect. OnUpdate times that effect and hands over to ShowUIPane.
 */
#include "ui/management/collection/collect_open_box_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/collection/buff_cell.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCollectOpenBoxPage);

void PellixCollectOpenBoxPage::BuyBox() {
    PlayClickSound();
    const int cost = Rules().EliteManagerBoxCost;
    if (!PayDiamondsOrOffer(cost)) return;
    const Template& page = UIConfig::Instance()->CollectOpenBoxPage;
    // Buying again happens on the page already open, so it is reused. A failed payment has
    // returned by now and opens nothing.
    if (!PellixUIManager::IsOpened(page)) PellixUIManager::Open(page);
    PellixUIManager::GetPage<PellixCollectOpenBoxPage>(page)->OpenBox();
    AnalyticsUtil::EasDiamondUse(cost, "open_eliteManager_box");
}

void PellixCollectOpenBoxPage::OnCreate() {
    btnOkAgain->OnClick(this, [this] { OnCloseClick(); });
    btnDiamond->OnClick(this, [] { BuyBox(); });
}

void PellixCollectOpenBoxPage::OpenBox() {
    SetData(*PellixCollectManager::Instance()->HireRandomEliteManager());
    PellixRecordManager::Instance()->Save();
    Messenger<>::Broadcast(kHiredEvent);

    timer = 0;
    uiPane->SetActive(false);
    psCard->SetActive(true);
    AudioManager::PlaySound(AudioConfig::Instance()->BoxOpen);
}

void PellixCollectOpenBoxPage::SetData(const EliteManagerRecordData& record) {
    const EliteManagerData& row = TableManager::TbEliteManager().GetById(record.id);
    textGemCount->SetText(Rules().EliteManagerBoxCost);
    iconNew->SetActive(record.isNew);
    textAddOne->SetActive(!record.isNew);
    textName->SetTerm(row.NameIdt);
    textDesc->SetTerm(row.BuffDescIdt);
    textValue->SetText(CollectBuffText(row.BuffType, row.BuffValue.at(record.level)));
    imageIconBuff->SetSprite(UIConfig::Instance()->GetBuffEffectSprite(row.BuffType));
    imageIcon->SetSprite(row.IconBig);
}

void PellixCollectOpenBoxPage::OnUpdate() {
    // The active card doubles as the running flag: ShowUIPane switches it off, so the reveal ends
    // once per box.
    if (!psCard->IsActiveSelf()) return;
    // Unscaled time keeps the wait at its length while the game is slowed or paused; the default
    // 1.6 s is about 96 frames at 60 a second.
    timer += Time::UnscaledDelta();
    if (timer >= timeParticleCard) ShowUIPane();
}

void PellixCollectOpenBoxPage::ShowUIPane() {
    psCard->SetActive(false);
    uiPane->SetActive(true);
    uiPane->Play("openBoxUIIn");
}

}  // namespace Pellix
