#pragma once

#include "engine/core/named_enum.h"

namespace Pellix {

// Where a rewarded video is asked for. The names double as the ads' placement names.
NAMED_ENUM(VideoComeSceneId, excash, quickPass, exCustomer, freeBox, refreshShopwindow, freeBoxAgain, accessBuild,
           profitAdd, offline, autoCollectStar, cashDiscount, exGachaBox, unlockMovieTask, skipMovieTaskCd, PARSE_ERROR,
           signIn, facility, districtBuild, TripleReward);

NAMED_ENUM(InterSysSceneId, hangup, PARSE_ERROR);

}  // namespace Pellix
