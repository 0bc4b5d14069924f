/*
 * Restyles buttons as they turn on or off, and puts questions to the player through one common
 * pop-up. Each CommonPop variant opens that page and then hands it the text, labels and answer
 * callback. The diamond prompt builds on this: CheckDiamondEnough reports a shortage through
 * CommonPopSingle, whose answer goes to OnDiamondPop, which leads on to the shop. Spending is a
 * separate step, ConfirmDiamondUse.
 */
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/language/script_localization.h"
#include "framework/ui/ui_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/shop_page.h"
#include "ui/main/popups/common_pop.h"

namespace PellixQuenby {
namespace {

// The page is kept between uses, so successive prompts fill the same instance, after it has
// opened.
Ref<Pellix::PellixCommonPop> OpenCommonPop() {
    return PellixUIManager::Open<Pellix::PellixCommonPop>(UIConfig::Instance()->CommonPop);
}

// The disabled look is shared by all button colours, so just the enabled sprite and text colour
// are passed in.
void Restyle(const Ref<Button>& button, bool interactable, Sprite enabledSprite, Color enabledText) {
    const UIConfig& config = *UIConfig::Instance();
    button->GetImage()->SetSprite(interactable ? enabledSprite : config.btnImageDisable);
    PellixUIManager::ChangeButtonTextColorInteractable(button, interactable, enabledText, config.textShopDisableColor);
}

}  // namespace

void PellixUIManager::ChangeButtonTextColorInteractable(Ref<Button> button, bool interactable, Color enabled,
                                                        Color disabled) {
    button->SetInteractable(interactable);
    // Hidden labels are coloured too, so one that is shown later already matches the button's
    // state.
    for (const Ref<Text>& text : button->Object().GetComponentsInChildren<Text>(Inactive::Include))
        text->SetColor(interactable ? enabled : disabled);
}

void PellixUIManager::ChangeYellowButtonTextColorInteractable(Ref<Button> button, bool interactable) {
    Restyle(button, interactable, UIConfig::Instance()->btnImageEnableYellow,
            UIConfig::Instance()->textShopEnableColor);
}

void PellixUIManager::ChangeGreenButtonTextColorInteractable(Ref<Button> button, bool interactable) {
    Restyle(button, interactable, UIConfig::Instance()->btnImageEnableGreen, UIConfig::Instance()->textEnableColor);
}

void PellixUIManager::ChangePurpleButtonTextColorInteractable(Ref<Button> button, bool interactable) {
    Restyle(button, interactable, UIConfig::Instance()->btnImageEnablePurple, UIConfig::Instance()->textEnableColor);
}

void PellixUIManager::CommonPop(std::string desc, std::string ok, std::string cancel, Callback<bool> onResult,
                                std::string title, Sprite titleSprite) {
    OpenCommonPop()->OnCommonPop(desc, {ok, cancel, onResult, title, titleSprite});
}

void PellixUIManager::CommonPopSingle(std::string desc, Callback<bool> onResult, std::string title,
                                      Sprite titleSprite) {
    OpenCommonPop()->OnCommonPopSingle(desc,
                                       {ScriptLocalization::Common_Button_Confirm(), "", onResult, title, titleSprite});
}

void PellixUIManager::CommonPopIcon(Sprite icon, std::string desc, std::string ok, std::string cancel,
                                    Callback<bool> onResult, std::string title, Sprite titleSprite) {
    OpenCommonPop()->OnCommonPopIcon(icon, desc, {ok, cancel, onResult, title, titleSprite});
}

bool PellixUIManager::CheckDiamondEnough(int cost) {
    // A balance equal to the cost is enough: 100 covers 100.
    if (PellixRecordManager::Data()->diamond >= cost) return true;
    CommonPopSingle(ScriptLocalization::Common_Tips_NoDiamonds(), &OnDiamondPop, "",
                    UIConfig::Instance()->GetSpriteByName("haoping_th_1"));
    // Returned without waiting for the answer, and nothing here resumes the purchase, so the
    // caller has to drop it.
    return false;
}

void PellixUIManager::OnDiamondPop(bool accepted) {
    if (!accepted) return;
    const auto shop = Open<Pellix::PellixShopPage>(UIConfig::Instance()->ShopPage, true);
    // Open gives none while CloseAll runs, and then no shop visit is recorded either.
    if (!shop) return;
    shop->SetChildPos(Pellix::ShopPageId::Diamond);
    Pellix::AnalyticsUtil::OnShopEnter("diamond_lack");
}

void PellixUIManager::ConfirmDiamondUse(int cost, const Callback<>& then) {
    // The cost is taken first, so the callback already sees the lower balance: 100 less 30 leaves
    // 70.
    PellixRecordManager::Data()->AddDiamond(-cost);
    then();
}

}  // namespace PellixQuenby
