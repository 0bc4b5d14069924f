/*
 * Runs the book's tabs: opening it forces a fresh load of the first pane and hides the info bar
 * until closing, and ChangeMode makes one pane active and has it rebuild its list.
 */
#include "ui/management/collection/collect_page.h"

#include <cmath>

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(CollectTab);
REGISTER_COMPONENT(PellixCollectPage);
REGISTER_HANDLER(PellixCollectPage, OnBtnClicked);

void PellixCollectPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    btnInfo->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->InfoPage);
    });
}

void PellixCollectPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    mode = kNoTab;  // Movies may have been gained since the last visit.
    ChangeMode(0);
    PageLinks::ShowInfoBar(false);
}

void PellixCollectPage::OnClose() {
    PellixUIBasePage::OnClose();
    PageLinks::ShowInfoBar(true);
}

void PellixCollectPage::OnUpdate() {
    // The phase runs from 0 to 2 and the next line folds it back. With a duration of 0.6 s, the
    // position is 0.5 after 0.3 s, 1 after 0.6 s, 0.5 after 0.9 s and 0 again at 1.2 s.
    tipPhase = std::fmod(tipPhase + Time::UnscaledDelta() / updateTipAnimDuration, 2.0f);
    UpdateTipAnimPosition = 1 - std::abs(1 - tipPhase);
}

void PellixCollectPage::OnBtnClicked(int index) {
    PlayClickSound();
    ChangeMode(index);
}

void PellixCollectPage::ChangeMode(int value) {
    // `exchange` stores the new tab and yields the old, so tapping the current tab reloads
    // nothing.
    if (std::exchange(mode, value) == value) return;
    for (int i = 0; i < Count(panes); ++i) panes[i]->SetActive(i == mode);
    panes[mode]->OnPageOpen();
    ShowChosenTab(btnTags, mode);
}

}  // namespace Pellix
