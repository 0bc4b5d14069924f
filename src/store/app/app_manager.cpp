/*
 * Gives the game one set of static calls for platform services and passes them to a single
 * installed handler. Init must run first, because it installs the Google Play handler that the
 * other calls reach. Callbacks go through unchanged, so results come from the handler and not from
 * here. The store review flag is the exception: it is kept in the game settings and needs no
 * handler.
 */
#include "store/app/app_manager.h"

#include "framework/core/game_settings_prefs.h"
#include "store/app/app_google_play_handler.h"
#include "store/installed_handler.h"

namespace Pellix {
namespace {

InstalledHandler<IAppHandler> appHandler;

}  // namespace

// Installation comes before the handler's own Init, so the handler is already in place while it
// starts up.
void AppManager::Init() { appHandler.Install(*AppGooglePlayHandler::Instance()).Init(); }

void AppManager::ExitGame() { appHandler.Call(&IAppHandler::ExitGame); }
void AppManager::RequestStoreReview() { appHandler.Call(&IAppHandler::RequestStoreReview); }
void AppManager::FeedBack() { appHandler.Call(&IAppHandler::FeedBack); }
void AppManager::ShowQQ() { appHandler.Call(&IAppHandler::ShowQQ); }

void AppManager::PurchaseInApp(const std::string& skuId, TextCallback succCallback, TextCallback failCallback) {
    appHandler.Call(&IAppHandler::PurchaseInApp, skuId, succCallback, failCallback);
}

void AppManager::RestoredPurchase(SkusCallback succCallback, TextCallback failCallback) {
    appHandler.Call(&IAppHandler::RestoredPurchase, succCallback, failCallback);
}

void AppManager::QueryCdKey(const std::string& cdKey, TextCallback queryCdKeyCallback) {
    appHandler.Call(&IAppHandler::QueryCdKey, cdKey, queryCdKeyCallback);
}

void AppManager::ActivateCdKey(const std::string& userid, const std::string& cdKey,
                               TextCallback activateCdKeyCallback) {
    appHandler.Call(&IAppHandler::ActivateCdKey, userid, cdKey, activateCdKeyCallback);
}

std::string AppManager::GetDeviceId() { return appHandler.Call(&IAppHandler::GetDeviceId); }

// Answers false until SetIsStoreReviewed has stored something under the same key.
bool AppManager::IsStoreReviewed() { return GameSettingsPrefs::GetBool("IsStoreReviewed", false); }
void AppManager::SetIsStoreReviewed(bool reviewed) { GameSettingsPrefs::SetBool("IsStoreReviewed", reviewed); }

}  // namespace Pellix
