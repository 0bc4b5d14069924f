#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

// What the building and movie pages ask of the main screen and the shop.
namespace Pellix::PageLinks {

// Opens the info bar if need be. Its shortcuts are hidden while a page fills the screen.
void ShowInfoBar(bool withShortcuts);
// Lets the main page, if it is open, offer the business report's reward.
void CheckReport();
void FlyExperience(Ref<Button> from);
void FlyCash(int coins, int cash);

void OpenFragmentExchange();
void OpenShopForMovies();
void OpenShopAtCash();
void OpenShopAtAssistants();
// `onJump` runs if the player goes on from the pop-up to the shop.
void OfferDiamonds(Callback<> onJump);

// Asks a question whose "no" needs no answer.
void Confirm(const std::string& question, Callback<> onConfirmed);

}  // namespace Pellix::PageLinks
