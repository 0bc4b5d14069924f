/*
 * Offers three buttons that each close the page; the rating one first requests a store review.
 */
#include "ui/main/popups/rate_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "store/app/app_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixRatePage);
REGISTER_HANDLER(PellixRatePage, OnFeedBackClick);

void PellixRatePage::OnCreate() {
    btnRate->OnClick(this, &PellixRatePage::OnRateClick);
    CloseWith(btnFeedBack);
    CloseWith(btnClose);
}

void PellixRatePage::OnRateClick() {
    PlayClickSound();
    AppManager::RequestStoreReview();
    // Set on the request itself, whatever the player then does; AskForRating looks at the reviewed
    // state before it opens this page.
    AppManager::SetIsStoreReviewed(true);
    OnClose();
}

void PellixRatePage::OnFeedBackClick() {
    PlayClickSound();
    AppManager::FeedBack();
    OnClose();
}

}  // namespace Pellix
