#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
}

namespace Pellix {

// "+12%", or "+2H" for time away.
std::string CollectBuffText(int buffType, float value);
// Takes the diamonds; when the player is short, offers some instead and returns false.
bool PayDiamondsOrOffer(int cost);

// What the rows of elite managers and of collection items share: a picture, a buff, stars and an up-arrow.
class BuffCell : public CellView {
protected:
    void Describe(const auto& row, const auto& record, int starCount) {
        ShowBuff(row.NameIdt, row.Icon, row.BuffDescIdt, row.BuffType, row.BuffValue.at(record.level));
        ShowRank(record.isUnlock, record.level, starCount);
    }
    void ShowUpArrow(bool shown) const;
    void CelebrateLevel(int level) const;

    Ref<GameObject> btnMax;

private:
    void OnUpdate() override;
    void ShowBuff(const std::string& name, const std::string& icon, const std::string& desc, int type, float value);
    void ShowRank(bool isOwned, int level, int starCount);

    Ref<Image> imageBg, imageIcon, imageIconBuff;
    Ref<Text> texName, textDesc, textValue;
    Ref<Animator> iconUp;
    Ref<UiParticles> psLevelUp;
    std::vector<Ref<Image>> imageStars;
    Color colorStarLight, colorStarDark, colorBgLight, colorBgDark;
    FIELDS(btnMax, imageBg, imageIcon, imageIconBuff, texName, textDesc, textValue, iconUp, psLevelUp, imageStars,
           colorStarLight, colorStarDark, colorBgLight, colorBgDark);
};

}  // namespace Pellix
