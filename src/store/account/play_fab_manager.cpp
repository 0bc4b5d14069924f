/*
 * Signs the player in to the cloud account, by games service, Game Center or device, and decides
 * which saved progress the game gets. SendLogin routes each answer to a success handler or to
 * OnLoginFailure; the success handlers all pass through OnLoginSuccess, which stores the player id
 * and entity that later requests need. Login with callbacks should come first, because the
 * handlers report through the callbacks it stores.
 */
#include "store/account/play_fab_manager.h"

#include <charconv>

#include "data/save/record_manager.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "framework/core/build_config.h"
#include "simulation/game/game_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/outside.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

using Services::LoginRequest;
using Services::UserData;

constexpr const char* kBriefKey = "BriefInformation";

Services::Backend& Backend() { return Outside().Accounts(); }
Services::SignIn& SignIn() { return Outside().GamesSignIn(); }

LoginRequest DeviceLogin(bool createsAccount) {
    return {LoginRequest::Method::Device, SignIn().DeviceId(), SignIn().DeviceModel(), createsAccount};
}

std::string ValueOf(const UserData& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? "" : found->second;
}

// The first of the smallest counters; none when one of them is not a number.
std::optional<std::pair<std::string, int>> SmallestCounter(const Services::TitleData& counters) {
    std::optional<std::pair<std::string, int>> smallest;
    for (const auto& [key, text] : counters) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit: "12a" gives 12 without an
        // error, so the end must be compared as well.
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        // The strict comparison keeps the earlier key when two values are equal.
        if (!smallest || value < smallest->second) smallest = {key, value};
    }
    return smallest.value_or(std::pair{std::string(), 0});
}

}  // namespace

void PellixPlayFabManager::Login(Callback<> newUserCreated, DataCallback getUserData, Callback<> failure) {
    if (Backend().TitleId().empty()) Backend().SetTitleId(ServiceConfig::Instance()->titleId);
    // Stored before any request goes out, since the answers call them.
    onNewUserCreated = std::move(newUserCreated);
    onGetUserData = std::move(getUserData);
    onFailure = std::move(failure);

    if (IsPlayServicesAvailable())
        return SignInThenLogin(&PellixPlayFabManager::OnLoginWithGooglePlaySuccess,
                               &PellixPlayFabManager::OnLoginWithDeviceIDSuccess);
    Log::Info("play services can not available, use device ID login");
    SendLogin(DeviceLogin(true), &PellixPlayFabManager::OnLoginWithDeviceIDSuccess);
}

// Either way of signing in ends in OnLoginSuccess, so no user data is delivered; a failed login
// still calls the onFailure stored earlier.
void PellixPlayFabManager::Login() {
    SignInThenLogin(&PellixPlayFabManager::OnLoginSuccess, &PellixPlayFabManager::OnLoginSuccess);
}

void PellixPlayFabManager::LoginWithGameCenter(const std::string& gameCenterUserID) {
    SendLogin({Method::GameCentre, gameCenterUserID}, &PellixPlayFabManager::OnLoginWithGameCenterSuccess);
}

// Unlike LoginWithGameCenter, this neither links the device nor delivers user data.
void PellixPlayFabManager::LoginWithGameCenterAgain(const std::string& gameCenterUserID) {
    SendLogin({Method::GameCentre, gameCenterUserID}, &PellixPlayFabManager::OnLoginSuccess);
}

bool PellixPlayFabManager::IsPlayServicesAvailable() {
    return SignIn().CheckAvailability() == Services::SignIn::kAvailable;
}

bool PellixPlayFabManager::IsLogin() const { return Backend().IsLoggedIn(); }

// Works in two steps: a signed-in player needs a server code before the login, anyone else logs in
// by device. The lambdas copy the handlers, because they may run after this method has returned.
void PellixPlayFabManager::SignInThenLogin(Success onGamesService, Success onDevice) {
    const auto onCode = [=, this](const std::string& code) { SendLogin({Method::GamesService, code}, onGamesService); };
    const auto onAnswer = [=, this](bool isSignedIn) {
        if (isSignedIn)
            SignIn().RequestServerCode({this, onCode});
        else
            SendLogin(DeviceLogin(true), onDevice);
    };
    SignIn().Activate(BuildConfig::IsDebug());
    SignIn().Authenticate({this, onAnswer});
}

void PellixPlayFabManager::SendLogin(const LoginRequest& request, Success onSuccess) {
    Backend().LogIn(request, {{this, onSuccess}, {this, &PellixPlayFabManager::OnLoginFailure}});
}

void PellixPlayFabManager::OnLoginSuccess(const LoginResult& result) {
    // Set first, as reads and updates of user data do nothing while the id is empty.
    playFabId = result.playerId;
    loginTime = DateTime::Now();
    entity = result.entity;
    PellixRecordManager::Data()->isSocialLogined = true;
    // Filled only while empty, so a later login to another account does not change the game's
    // player id.
    if (std::string& playerId = PellixGameManager::Instance()->PlayerID; playerId.empty()) {
        playerId = playFabId;
        Preferences::SetString("PlayFabID", playFabId);
    }
    if (result.account) userName = result.account->userName;
    GetTitleData();
}

void PellixPlayFabManager::OnLoginWithDeviceIDSuccess(const LoginResult& result) {
    OnLoginSuccess(result);
    // The data comes with the login result, so no second request is needed. An old account without
    // it is handled like a new user.
    const std::string brief = ValueOf(result.userData, kBriefKey);
    if (!result.newlyCreated && !brief.empty())
        onGetUserData(brief);
    else
        onNewUserCreated();
}

void PellixPlayFabManager::OnLoginWithGooglePlaySuccess(const LoginResult& result) {
    // Without account details there is no linked device to compare, and an existing account's data
    // is simply read.
    ContinueWithAccount(result, result.account ? result.account->androidDeviceId : std::nullopt);
}

void PellixPlayFabManager::OnLoginWithGameCenterSuccess(const LoginResult& result) {
    const std::optional<std::string> deviceId = result.account ? result.account->iosDeviceId : std::nullopt;
    if (!result.newlyCreated) Log::Info("OnLoginWithGameCenterSuccess : Old Account, " + deviceId.value_or(""));
    ContinueWithAccount(result, deviceId);
}

// A new account is reported and linked to this device. An account linked to another device leads
// to a second login for this device's own account, without creating one; if that fails, the first
// account's data is used. Other accounts just have their data read. The second login does not pass
// through OnLoginSuccess, so playFabId stays that of the first.
void PellixPlayFabManager::ContinueWithAccount(const LoginResult& result,
                                               const std::optional<std::string>& linkedDeviceId) {
    OnLoginSuccess(result);
    if (result.newlyCreated) {
        onNewUserCreated();
        LinkDevice(false);
    } else if (linkedDeviceId && linkedDeviceId != SignIn().DeviceId()) {
        // The account comes from another device, and this one may have progress of its own.
        Backend().LogIn(DeviceLogin(false), {{this, [this](const LoginResult& own) { RetainDeviceData(own.playerId); }},
                                             {this, [this](const std::string&) { LinkDevice(true); }}});
    } else {
        GetUserDataRequest(kBriefKey, onGetUserData);
    }
}

void PellixPlayFabManager::OnLoginFailure(const std::string& error) {
    Log::Warning("OnLoginFailure  " + error);
    onFailure();
}

// The read does not wait for the link to be answered. Pass true only if the progress has not been
// delivered yet, or onGetUserData runs twice.
void PellixPlayFabManager::LinkDevice(bool getUserData) {
    Backend().LinkDevice(SignIn().DeviceId(), SignIn().DeviceModel(), {});
    if (getUserData) GetUserDataRequest(kBriefKey, onGetUserData);
}

void PellixPlayFabManager::RetainDeviceData(const std::string& playFabAccountId) {
    // Progress found on the device's own account wins: it goes to the game first and is then sent
    // for saving under the same key. If it is empty or cannot be read, LinkDevice(true) falls back
    // to the data under playFabId.
    const auto onData = [this](const UserData& data) {
        const std::string brief = ValueOf(data, kBriefKey);
        if (brief.empty()) return LinkDevice(true);
        onGetUserData(brief);
        LinkDevice(false);
        UpdateUserDataRequest(kBriefKey, brief);
    };
    Backend().GetUserData(playFabAccountId, std::nullopt,
                          {{this, onData}, {this, [this](const std::string&) { LinkDevice(true); }}});
}

void PellixPlayFabManager::GetUserDataRequest(const std::string& dataKey, DataCallback onData) {
    // Before a login this returns silently, calling neither onData nor onFailure.
    if (playFabId.empty()) return;
    const auto onResult = [=, this](const UserData& data) {
        const std::string value = ValueOf(data, dataKey);
        // A missing or empty value ends in onFailure but leaves hasReadFailed alone; only a failed
        // request sets that flag.
        value.empty() ? onFailure() : onData(value);
    };
    const auto onError = [=, this](const std::string& error) {
        Log::Warning("Cannot read " + dataKey + " from the cloud: " + error);
        hasReadFailed = true;
        onFailure();
    };
    Backend().GetUserData(playFabId, dataKey, {{this, onResult}, {this, onError}});
}

void PellixPlayFabManager::UpdateUserDataRequest(const std::string& dataKey, const std::string& data,
                                                 Callback<> resultCallBack) {
    // Without a login nothing is sent, and the result callback is dropped without a call.
    if (!playFabId.empty()) Backend().UpdatePrivateUserData(dataKey, data, {std::move(resultCallBack)});
}

// Each login raises the smallest of the title's counters by one.
void PellixPlayFabManager::GetTitleData() {
    const auto onCounters = [this](const Services::TitleData& counters) {
        if (const auto smallest = SmallestCounter(counters)) SetTitleData(smallest->first, smallest->second);
    };
    Backend().GetTitleData({{this, onCounters}});
}

// An empty key, which stands for no counters, becomes "TestA" with the value 1. The value is
// widened before the addition, so 2147483647 gives 2147483648 instead of overflowing.
void PellixPlayFabManager::SetTitleData(const std::string& key, int value) {
    if (Preferences::GetInt("TestIndex") != 0) return;
    // The game holds no privileged key, so a refusal is the usual answer.
    Backend().SetTitleData(key.empty() ? "TestA" : key, std::to_string(int64_t{value} + 1),
                           {[] { Log::Info("Set titleData successful"); },
                            [](const std::string& error) { Log::Info("Got error setting titleData:" + error); }});
    // Runs as soon as the request is made, whatever its answer, but not when TestIndex is
    // non-zero.
    AnalyticsManager::SetTDUserData();
}

// The entity comes from a login; until both its parts are known, the call does nothing.
void PellixPlayFabManager::SetEntityObject(const std::string& entityKey, const std::string& data) {
    if (!entity.id.empty() && !entity.type.empty()) Backend().SetEntityObject(entity, entityKey, data, {});
}

void PellixPlayFabManager::GetEntityObject(const std::string& entityKey, DataCallback resultCallBack) {
    if (entity.id.empty() || entity.type.empty()) return;
    const auto onObjects = [=](const UserData& objects) {
        // A missing key is not reported: the callback runs only when the object exists.
        if (objects.contains(entityKey)) resultCallBack(objects.at(entityKey));
    };
    Backend().GetEntityObjects(entity, {{this, onObjects}});
}

void PellixPlayFabManager::UpdateUserName(const std::string& name, DataCallback successCallBack,
                                          Callback<> failureCallBack) {
    const auto onRenamed = [=, this](const std::string& displayName) {
        // The local name changes only once the service has accepted it; the callback gets the
        // display name from the answer, not the requested one.
        userName = name;
        successCallBack(displayName);
    };
    Backend().UpdateDisplayName(name, {{this, onRenamed}, {this, [=](const std::string&) { failureCallBack(); }}});
}

}  // namespace Pellix
