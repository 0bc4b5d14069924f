#pragma once

#include "engine/time/date_time.h"
#include "framework/core/singleton.h"
#include "services/backend.h"

namespace Pellix {

// The player's account on the game backend: the login at start-up, and the user data that holds the cloud save.
class PellixPlayFabManager : public Singleton<PellixPlayFabManager> {
public:
    using DataCallback = Callback<const std::string&>;

    // Exactly one of the three runs in the end. `getUserData` gets the cloud save's brief.
    void Login(Callback<> newUserCreated, DataCallback getUserData, Callback<> failure);
    // Logs in anew, and calls back only on failure.
    void Login();
    void LoginWithGameCenter(const std::string& gameCenterUserID);
    void LoginWithGameCenterAgain(const std::string& gameCenterUserID);
    static bool IsPlayServicesAvailable();

    bool IsLogin() const;
    // Empty before the first login.
    const std::string& UserID() const { return playFabId; }
    const std::string& UserName() const { return userName; }

    // Both do nothing before the login. A value that is missing, empty or out of reach runs the login's `failure`.
    void GetUserDataRequest(const std::string& dataKey, DataCallback onData);
    void UpdateUserDataRequest(const std::string& dataKey, const std::string& data, Callback<> resultCallBack = {});
    // True once a read has ended in an error: the cloud may then hold progress that this run has never seen.
    bool HasReadFailed() const { return hasReadFailed; }

    void SetEntityObject(const std::string& entityKey, const std::string& data);
    void GetEntityObject(const std::string& entityKey, DataCallback resultCallBack);
    void UpdateUserName(const std::string& name, DataCallback successCallBack, Callback<> failureCallBack);

private:
    using LoginResult = Services::LoginResult;
    using Method = Services::LoginRequest::Method;
    using Success = void (PellixPlayFabManager::*)(const LoginResult&);

    void SignInThenLogin(Success onGamesService, Success onDevice);
    void SendLogin(const Services::LoginRequest& request, Success onSuccess);
    void OnLoginSuccess(const LoginResult& result);
    void OnLoginWithDeviceIDSuccess(const LoginResult& result);
    void OnLoginWithGooglePlaySuccess(const LoginResult& result);
    void OnLoginWithGameCenterSuccess(const LoginResult& result);
    void ContinueWithAccount(const LoginResult& result, const std::optional<std::string>& linkedDeviceId);
    void OnLoginFailure(const std::string& error);

    void LinkDevice(bool getUserData);
    void RetainDeviceData(const std::string& playFabAccountId);
    void GetTitleData();
    void SetTitleData(const std::string& key, int value);

    std::string playFabId, userName;
    DateTime loginTime;
    Services::Entity entity;
    bool hasReadFailed = false;
    Callback<> onNewUserCreated, onFailure;
    DataCallback onGetUserData;
};

}  // namespace Pellix
