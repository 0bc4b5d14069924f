/*
 * Reads values out of the tuning lists, with a fallback where a level, season or duration has no
 * entry of its own.
 */
#include "data/settings/game_config.h"

#include <algorithm>

#include "engine/text/format.h"

namespace PellixQuenby {

const GameConfig::CameraSetting& GameConfig::GetCameraSetting(int levelId) const {
    // Levels count from 1. One without its own entry uses the first, so the list needs at least
    // one or at() throws.
    const bool hasOwn = levelId >= 1 && levelId <= Count(CameraSettings);
    return CameraSettings.at(hasOwn ? levelId - 1 : 0);
}

int GameConfig::GetAccBuildAdTime(int costTime) const {
    int reduceTime = 0;
    // The last match wins, so entries must rise by minCostTime. With (60, 10) and (300, 30), a
    // costTime of 300 gives 10, because the comparison is strict, and 301 gives 30.
    for (const AccBuildAdInfo& info : ADAccBuildInfos)
        if (info.minCostTime < costTime) reduceTime = info.reduceTime;
    return reduceTime;
}

int GameConfig::GetActivityArtIndex(int seasonId) const {
    for (const Vec2i& entry : ActivitySeasonArtIndexDic)
        if (entry.x == seasonId) return entry.y;
    return 1;
}

int GameConfig::GetOfficeMoneyMax(int officeLevel) const {
    return OfficeMoneyMax.empty() ? kIntMax : OfficeMoneyMax[std::clamp(officeLevel, 1, Count(OfficeMoneyMax)) - 1];
}

std::string GameConfig::GetDiscountStr(float discount) const { return Format("{0}% off", discount); }

}  // namespace PellixQuenby
