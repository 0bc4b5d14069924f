#pragma once

#include "engine/core/callback.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Services {

using UserData = std::map<std::string, std::string>;
using TitleData = std::vector<std::pair<std::string, std::string>>;

struct Entity {
    std::string id, type;
};

struct LoginRequest {
    enum class Method { Device, GamesService, GameCentre };

    Method method = Method::Device;
    std::string identity;  // a device's id, a server auth code or a game-centre player's id
    std::string deviceModel = {};
    bool createsAccount = true;
};

struct LoginResult {
    struct Account {
        std::string userName;
        std::optional<std::string> androidDeviceId, iosDeviceId;
    };

    std::string playerId;
    bool newlyCreated = false;
    Entity entity;
    UserData userData;
    std::optional<Account> account;
};

// Where a request's answer goes: to exactly one of the two. Either may be empty.
template <class... Result>
struct Reply {
    Engine::Callback<const Result&...> onResult = {};
    Engine::Callback<const std::string&> onError = {};
};

// The game backend: accounts and what is stored for them. Requests are served in the order they were made.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const std::string& TitleId() const = 0;
    virtual void SetTitleId(const std::string& id) = 0;
    virtual bool IsLoggedIn() const = 0;

    virtual void LogIn(const LoginRequest& request, Reply<LoginResult> reply) = 0;

    // Makes the device log in to this account from now on, whichever it was linked to.
    virtual void LinkDevice(const std::string& deviceId, const std::string& deviceModel, Reply<> reply) = 0;

    // One key, or all of them. A key that is not stored is left out of the result; that is no error.
    virtual void GetUserData(const std::string& playerId, std::optional<std::string> key, Reply<UserData> reply) = 0;
    virtual void UpdatePrivateUserData(const std::string& key, const std::string& value, Reply<> reply) = 0;

    virtual void GetTitleData(Reply<TitleData> reply) = 0;
    virtual void SetTitleData(const std::string& key, const std::string& value, Reply<> reply) = 0;

    virtual void GetEntityObjects(const Entity& entity, Reply<UserData> reply) = 0;
    virtual void SetEntityObject(const Entity& entity, const std::string& name, const std::string& data,
                                 Reply<> reply) = 0;
    virtual void UpdateDisplayName(const std::string& name, Reply<std::string> reply) = 0;
};

// The platform's games-service account, and the device that stands in for it. Every request is answered.
class SignIn {
public:
    static constexpr int kAvailable = 0;

    virtual ~SignIn() = default;
    virtual int CheckAvailability() const = 0;
    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(Engine::Callback<bool> onAnswer) = 0;
    virtual void RequestServerCode(Engine::Callback<const std::string&> onCode) = 0;

    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceId() = 0;
};

}  // namespace Services
