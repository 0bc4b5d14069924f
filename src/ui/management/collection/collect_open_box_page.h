#pragma once

#include "data/save/record_types.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Reveals the elite manager that a box held, and offers another box.
class PellixCollectOpenBoxPage : public PellixUIBasePage {
public:
    static constexpr std::string_view kHiredEvent = "OnEliteManagerHired";

    // Pays for a box and opens it here, if the player has the diamonds.
    static void BuyBox();
    // Hires at random and saves. The caller has paid.
    void OpenBox();
    void ShowUIPane();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetData(const EliteManagerRecordData& record);

    Ref<Text> textName, textDesc, textValue, textGemCount;
    Ref<Image> imageIconBuff, imageIcon;
    Ref<GameObject> textAddOne, iconNew, psCard;
    Ref<Animator> uiPane;
    Ref<Button> btnOkAgain, btnDiamond;
    float timeParticleCard = 1.6f;
    FIELDS(textName, textDesc, textValue, textGemCount, imageIconBuff, imageIcon, textAddOne, iconNew, psCard, uiPane,
           btnOkAgain, btnDiamond, timeParticleCard);

    float timer = 0;
};

}  // namespace Pellix
