/*
 * Draws what collection rows have in common: a picture, a buff with its value, and stars for the
 * level. It also holds the shared diamond payment, which either spends the diamonds or opens the
 * purchase pop-up. Cells are filled again for other rows, so the drawing code sets both the owned
 * and the unowned look.
 */
#include "ui/management/collection/buff_cell.h"

#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/core/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "ui/management/collection/collect_page.h"

namespace Pellix {

REGISTER_COMPONENT(BuffCell);

std::string CollectBuffText(int buffType, float value) {
    const bool isHours = buffType == ToInt(CollectBuffType::OfflineMaxTime);
    // Hours are used as they are, while other values are fractions: 1.6 gives "+2H" and 0.056
    // gives "+6%".
    return isHours ? Format("+{0}H", RoundToInt(value)) : Format("+{0}%", RoundToInt(value * 100));
}

bool PayDiamondsOrOffer(int cost) {
    // Having exactly the cost is enough.
    if (SaveRecord().diamond < cost) {
        PellixUIManager::Open(UIConfig::Instance()->DiamondBuyPop);
        return false;
    }
    PellixUIManager::ConfirmDiamondUse(cost);
    return true;
}

// The position is shared by all cells, which keeps their arrows moving in step.
void BuffCell::OnUpdate() { iconUp->Play("Rise", PellixCollectPage::UpdateTipAnimPosition); }

void BuffCell::ShowUpArrow(bool shown) const { iconUp->SetActive(shown); }

void BuffCell::CelebrateLevel(int level) const {
    // Levels count from 1 here, so level 1 uses the first star; level 0 has none and must not be
    // passed.
    psLevelUp->Object().SetParent(&imageStars.at(level - 1)->Object(), Keep::Local);
    psLevelUp->Play();
}

void BuffCell::ShowBuff(const std::string& name, const std::string& icon, const std::string& desc, int type,
                        float value) {
    texName->SetTerm(name);
    imageIcon->SetSprite(icon);
    textDesc->SetTerm(desc);
    textValue->SetText(CollectBuffText(type, value));
    imageIconBuff->SetSprite(UIConfig::Instance()->GetBuffEffectSprite(type));
}

void BuffCell::ShowRank(bool isOwned, int level, int starCount) {
    imageBg->SetColor(isOwned ? colorBgLight : colorBgDark);
    imageIcon->SetGrey(isOwned ? 0 : 1);
    for (int i = 0; i < Count(imageStars); ++i) {
        // With level 2 and starCount 5, two stars are light, three are dark and the rest are
        // hidden. An unowned row shows none.
        imageStars[i]->SetActive(isOwned && i < starCount);
        imageStars[i]->SetColor(i < level ? colorStarLight : colorStarDark);
    }
}

}  // namespace Pellix
