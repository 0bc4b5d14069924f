/*
 * Runs notices that pause the game when opened and share one way out through Dismiss, which
 * resumes the game, hides the object at once and destroys it after a delay. OnCreate connects the
 * buttons, and OnOpen supplies the callback or text that they work with.
 */
#include "framework/notices/notice_dialogs.h"

#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/core/app_config.h"
#include "framework/core/time_manager.h"
#include "ui/main/popups/link_opener.h"

namespace PellixQuenby {
namespace {

constexpr float kNoticeLingerSeconds = 2;
constexpr float kRateLingerSeconds = 1;

}  // namespace

REGISTER_COMPONENT(PrivacyCanvas);
REGISTER_COMPONENT(RateCanvas);
REGISTER_COMPONENT(CADPACanvas);

void NoticeDialog::Dismiss(float destroyDelay) {
    // Returns to the speed held in TimeScale, which need not be 1.
    TimeManager::StartGame();
    SetActive(false);
    Object().Destroy(destroyDelay);
}

void PrivacyCanvas::OnCreate() { btnAgree->OnClick(this, &PrivacyCanvas::OnAgreeClick); }

void PrivacyCanvas::OnOpen(Callback<bool> onAgreed) {
    callBack = std::move(onAgreed);
    TimeManager::PauseGame();
    if (pellixLinkOpener) pellixLinkOpener->setCallBack({this, &PrivacyCanvas::OnLinkClicked});
}

void PrivacyCanvas::OnLinkClicked(int index) {
    const AppConfig& app = *AppConfig::Instance();
    // Index 0 opens the protocol page, and any other index the privacy page.
    Device::Current().OpenUrl(index == 0 ? app.ProtocolURL : app.PrivacyURL);
}

void PrivacyCanvas::OnAgreeClick() {
    callBack(true);
    Dismiss(kNoticeLingerSeconds);
}

void RateCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    marketBtn->OnClick(this, &RateCanvas::OnMarketClick);
    closeBtn->OnClick(this, &RateCanvas::Close);
}

void RateCanvas::OnOpen(Callback<> goToMarket) {
    TimeManager::PauseGame();
    GoToMarket = std::move(goToMarket);
}

void RateCanvas::OnMarketClick() {
    // Has to come before Close, which clears this callback.
    GoToMarket();
    Close();
}

void RateCanvas::Close() {
    // The hidden object lives on for another second, so the callback and whatever it holds are
    // dropped now.
    GoToMarket = nullptr;
    Dismiss(kRateLingerSeconds);
}

void CADPACanvas::OnCreate() {
    btnOK->OnClick(this, [this] { Dismiss(kNoticeLingerSeconds); });
}

void CADPACanvas::OnOpen(std::string_view notice) {
    infoText->SetText(notice);
    TimeManager::PauseGame();
}

}  // namespace PellixQuenby
