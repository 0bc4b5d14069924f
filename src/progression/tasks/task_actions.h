#pragma once

#include <string>

#include "data/config/enums.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

// What the task page and the main page's strip both do with a task.
namespace Pellix::TaskActions {

Sprite GetRewardIcon(TaskRewardType type);
Color GetRewardDescColor(TaskRewardType type);
// So many of a reward, as its tile writes it: cash in the money form.
std::string AmountText(TaskRewardType type, int amount);

// Pays, moves the slot on and saves; but only while the slot still holds that task, so that none pays twice.
bool Claim(int slotIndex, int taskIndex);
// The sound and the flight of a claim. Keys start from the icon.
void FlyReward(TaskRewardType type, const Image& icon, Callback<> onFlyDone = {});
// Counts a claim, and now and then offers three times its reward for a video.
void ConsiderTripleOffer(TaskRewardType type, int amount, bool isAdTask = false);

// Opens the page on which the task is done, if it has one.
void JumpTo(int taskIndex);

}  // namespace Pellix::TaskActions
