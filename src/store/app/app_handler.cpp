/*
 * Supplies the defaults that store handlers share, taking the name and the legal pages from the
 * app config, and the channel name and the quitting from the current device.
 */
#include "store/app/app_handler.h"

#include "engine/core/device.h"
#include "framework/core/app_config.h"

namespace Pellix {

void AppHandlerBase::ExitGame() { Device::Current().Quit(); }
std::string AppHandlerBase::GetAppName() const { return AppConfig::Instance()->AppName; }
std::string AppHandlerBase::GetChannelName() const { return Device::Current().system; }
void AppHandlerBase::ShowUserProtocol() const { Device::Current().OpenUrl(AppConfig::Instance()->ProtocolURL); }
void AppHandlerBase::ShowPrivacyPolicy() const { Device::Current().OpenUrl(AppConfig::Instance()->PrivacyURL); }

}  // namespace Pellix
