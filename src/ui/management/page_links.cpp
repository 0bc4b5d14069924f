#include "ui/management/page_links.h"

#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/script_localization.h"
#include "framework/ui/ui_manager.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_info_bar_page.h"
#include "ui/main/hud/main_page.h"

namespace Pellix::PageLinks {
namespace {

const UIConfig& Pages() { return *UIConfig::Instance(); }

}  // namespace

void ShowInfoBar(bool) {
    PellixUIManager::Open(Pages().MainInfoBarPage);  // TODO(#10): SwitchButtonState
}

void CheckReport() {}               // TODO(#10)
void FlyExperience(Ref<Button>) {}  // TODO(#10)
void FlyCash(int coins, int cash) { Messenger<Vec2i>::Broadcast("FlyCash", {coins, cash}); }

void OpenFragmentExchange() {}     // TODO(#10)
void OpenShopForMovies() {}        // TODO(#10)
void OpenShopAtCash() {}           // TODO(#10)
void OpenShopAtAssistants() {}     // TODO(#10)
void OfferDiamonds(Callback<>) {}  // TODO(#10)

void Confirm(const std::string& question, Callback<> onConfirmed) {
    const auto onAnswer = Callback<bool>::Unowned([onConfirmed](bool accepted) {
        if (accepted) onConfirmed();
    });
    PellixUIManager::CommonPop(question, ScriptLocalization::Common_Button_Confirm(),
                               ScriptLocalization::Common_Button_Cancel(), onAnswer, {}, Sprite::Find("haoping_th_1"));
}

}  // namespace Pellix::PageLinks
