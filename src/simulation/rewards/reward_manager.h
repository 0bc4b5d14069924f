#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprites/sprite.h"
#include "framework/core/singleton.h"

namespace Cfg::IdleGame {
enum class CommonRewardType : int;
}

namespace Pellix {

// What a reward came to.
struct RewardResult {
    CommonRewardType type{};
    int rawValue = 0;
    // For cash, the amount that its "minutes" were worth; otherwise the raw value.
    int resultValue = 0;
    // The assistant was owned already, and was paid out in diamonds.
    bool isAssistantConvert = false;
    std::vector<int> movieIds = {};
};

// Grants the rewards that the tables describe by kind and amount, and knows how to show them.
class PellixRewardManager : public Singleton<PellixRewardManager> {
public:
    // Does not save. Fixed cash, DIY movies and collection items are granted by the flows that offer them.
    RewardResult ApplyReward(CommonRewardType type, int value);

    int GetRewardValue(CommonRewardType type, int value) const;
    // What a claim gives, as a tile or a tip writes it: cash, of minutes of income or fixed, in the money form.
    std::string GetRewardValueStr(CommonRewardType type, int value) const;
    Sprite GetRewardIcon(CommonRewardType type, int value) const;
    Sprite GetMovieTaskRewardIcon(CommonRewardType type, int value) const;
    Sprite GetSeasonPassRewardIcon(CommonRewardType type, int value) const;
    std::string GetSeasonPassRewardNavigationIdt(CommonRewardType type, int value) const;
};

}  // namespace Pellix
