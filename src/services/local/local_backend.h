#pragma once

#include "engine/storage/key_value_store.h"
#include "services/backend.h"
#include "services/local/outbox.h"

namespace Services {

// Accounts and their data in a store of their own, so that they outlive the player's local save.
class LocalBackend final : public Backend {
public:
    LocalBackend(Engine::KeyValueStore& records, Outbox& outbox, const Outages& outages)
        : records(records), outbox(outbox), outages(outages) {}
    ~LocalBackend() override { Commit(); }

    // Stores the writes made since the last call, as one: a save's three uploads never land apart.
    bool Commit();

    const std::string& TitleId() const override { return titleId; }
    void SetTitleId(const std::string& id) override { titleId = id; }
    bool IsLoggedIn() const override { return !playerId.empty(); }

    void LogIn(const LoginRequest& request, Reply<LoginResult> reply) override;
    void LinkDevice(const std::string& deviceId, const std::string& deviceModel, Reply<> reply) override;
    void GetUserData(const std::string& player, std::optional<std::string> key, Reply<UserData> reply) override;
    void UpdatePrivateUserData(const std::string& key, const std::string& value, Reply<> reply) override;
    void GetTitleData(Reply<TitleData> reply) override;
    void SetTitleData(const std::string& key, const std::string& value, Reply<> reply) override;
    void GetEntityObjects(const Entity& entity, Reply<UserData> reply) override;
    void SetEntityObject(const Entity& entity, const std::string& name, const std::string& data,
                         Reply<> reply) override;
    void UpdateDisplayName(const std::string& name, Reply<std::string> reply) override;

private:
    // Both answer on a later frame. A write is answered once it is stored.
    template <class Result, class Work>
    void Read(Reply<Result> reply, Work work);
    void Write(Reply<> reply, const std::string& folder, const std::string& name, const std::string& value);

    LoginResult OpenAccount(const LoginRequest& request);
    UserData ReadFolder(const std::string& folder) const;

    struct Batch {
        std::vector<Engine::KeyValueStore::Change> changes;
        bool stored = false;
    };

    Engine::KeyValueStore& records;
    Outbox& outbox;
    const Outages& outages;
    std::string titleId, playerId;
    std::shared_ptr<Batch> batch = std::make_shared<Batch>();
};

// A device without a games-service account: the game logs in by the device's id.
class LocalSignIn final : public SignIn {
public:
    LocalSignIn(Outbox& outbox, std::string deviceId) : outbox(outbox), deviceId(std::move(deviceId)) {}

    int CheckAvailability() const override { return isAvailable ? kAvailable : kServiceMissing; }
    void Activate(bool) override {}  // There is nothing to start.
    void Authenticate(Engine::Callback<bool> onAnswer) override;
    void RequestServerCode(Engine::Callback<const std::string&> onCode) override;
    std::string DeviceModel() const override { return "Desktop"; }
    std::string DeviceId() override { return deviceId; }

    // Pretends that the player has such an account.
    bool isAvailable = false;

private:
    static constexpr int kServiceMissing = 1;

    Outbox& outbox;
    std::string deviceId;
};

}  // namespace Services
