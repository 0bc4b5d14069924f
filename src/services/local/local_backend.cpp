/*
 * Keeps accounts and their data in a key-value store and answers requests through the outbox.
 * Reads do their work on delivery, after committing the waiting writes. Writes gather in a shared
 * batch when they are made, and the first delivery, flush or destructor to call Commit stores them
 * together. A login sets playerId, which the later requests use to decide what the player may
 * touch.
 */
#include "services/local/local_backend.h"

#include <fmt/format.h>

#include <sstream>

namespace Services {
namespace {

constexpr const char* kUnavailable = "ServiceUnavailable";
constexpr const char* kEntityType = "title_player_account";

// Thrown by the work given to Read, which turns it into the reply's error.
struct Refusal {
    std::string error;
};

// Device is 0, so a device's login lies at "login/0/ID". LinkDevice and OpenAccount must both
// build the key this way.
std::string IdentityFolder(LoginRequest::Method method) { return fmt::format("login/{}", static_cast<int>(method)); }
std::string UserFolder(const std::string& player) { return "user/" + player; }
std::string EntityFolder(const Entity& entity) { return "entity/" + entity.id; }

// The same identity always gives the same id (FNV-1a).
std::string PlayerIdFor(std::string_view identity) {
    // The arithmetic wraps at 64 bits, and the result is padded to 16 hex digits. Stored accounts
    // hold these ids, so changing the formula affects new accounts only.
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : identity) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016X}", hash);
}

}  // namespace

bool LocalBackend::Commit() {
    // An empty batch stays in place, with no write to the store.
    if (batch->changes.empty()) return true;
    // The batch is replaced before it is written, so later writes start a new one. Replies still
    // waiting hold the old one and learn from its stored flag how it went. After a failure the
    // changes are dropped, and each of those replies gets an error.
    const auto done = std::exchange(batch, std::make_shared<Batch>());
    done->stored = records.Write(std::exchange(done->changes, {}));
    return done->stored;
}

template <class Result, class Work>
void LocalBackend::Read(Reply<Result> reply, Work work) {
    outbox.Post(outages.backendLag, [this, reply, work] {
        // Writes made earlier may still wait in the batch, and the work reads the store alone, so
        // it would miss them.
        Commit();
        std::optional<Result> result;
        try {
            if (outages.backend) throw Refusal{kUnavailable};
            result = work();
        } catch (const Refusal& refusal) {
            return reply.onError(refusal.error);
        }
        // Called outside the try block, so that a Refusal thrown by the callback is not taken for
        // one from the work.
        reply.onResult(*result);
    });
}

// A value lies at "FOLDER/NAME", and "FOLDER" lists the names, one a line.
void LocalBackend::Write(Reply<> reply, const std::string& folder, const std::string& name, const std::string& value) {
    // Refused before anything enters the batch. This also keeps writes with an empty playerId out,
    // so callers need not check for a login.
    if (outages.backend || !IsLoggedIn())
        return outbox.Post(outages.backendLag,
                           [this, reply] { reply.onError(IsLoggedIn() ? kUnavailable : "NotAuthenticated"); });

    // The list starts with a line break, so each name has one on both sides and only whole names
    // match. Adding "a" and then "b" gives "\na\nb\n", in which "\nab\n" is not found.
    std::string names = records.Get(folder).value_or("\n");
    // An earlier write in this batch may have extended the list already; without this, the second
    // new name would overwrite the first. The last such change holds the full list.
    for (const auto& change : batch->changes)
        if (change.key == folder) names = *change.value;
    if (names.find('\n' + name + '\n') == std::string::npos) batch->changes.push_back({folder, names + name + '\n'});
    batch->changes.push_back({folder + '/' + name, value});

    // Several writes share one batch. The first delivery commits it, and the others find the
    // result in their own pointer to it.
    outbox.Post(outages.backendLag, [this, reply, mine = batch] {
        Commit();
        mine->stored ? reply.onResult() : reply.onError(kUnavailable);
    });
}

UserData LocalBackend::ReadFolder(const std::string& folder) const {
    UserData data;
    std::istringstream names(records.Get(folder).value_or(""));
    // A listed name without a stored value is skipped.
    for (std::string name; std::getline(names, name);)
        if (auto value = records.Get(folder + '/' + name)) data[name] = std::move(*value);
    return data;
}

void LocalBackend::LogIn(const LoginRequest& request, Reply<LoginResult> reply) {
    Read(reply, [this, request] { return OpenAccount(request); });
}

// Runs inside Read, so it may throw a Refusal. The player changes only after the checks have
// passed, and a failed login leaves the former player logged in.
LoginResult LocalBackend::OpenAccount(const LoginRequest& request) {
    if (titleId.empty()) throw Refusal{"InvalidTitleId"};
    const std::string key = IdentityFolder(request.method) + '/' + request.identity;
    const std::optional<std::string> known = records.Get(key);
    if (!known && !request.createsAccount) throw Refusal{"AccountNotFound"};
    // Written directly rather than through the batch, so that a new account is stored before its
    // login is answered. The hash covers the method's folder too, so the same identity under two
    // methods gives two players.
    if (!known && !records.Set(key, PlayerIdFor(key))) throw Refusal{kUnavailable};

    // The stored id wins over the computed one, because LinkDevice may have pointed this device at
    // another account.
    playerId = known.value_or(PlayerIdFor(key));
    return {playerId, !known, {playerId, kEntityType}, ReadFolder(UserFolder(playerId)), std::nullopt};
}

void LocalBackend::LinkDevice(const std::string& deviceId, const std::string&, Reply<> reply) {
    Write(reply, IdentityFolder(LoginRequest::Method::Device), deviceId, playerId);
}

void LocalBackend::GetUserData(const std::string& player, std::optional<std::string> key, Reply<UserData> reply) {
    Read(reply, [this, player, key] {
        // Checked on delivery, so a login that was requested earlier and answered by then counts.
        if (!IsLoggedIn() || player != playerId) throw Refusal{"NotAuthorized"};
        UserData data = ReadFolder(UserFolder(player));
        // The whole folder is read and then cut down to the one key, which leaves an empty result
        // if it is not there.
        if (key) std::erase_if(data, [&](const auto& entry) { return entry.first != *key; });
        return data;
    });
}

void LocalBackend::UpdatePrivateUserData(const std::string& key, const std::string& value, Reply<> reply) {
    Write(reply, UserFolder(playerId), key, value);
}

void LocalBackend::GetTitleData(Reply<TitleData> reply) {
    Read(reply, [this] {
        const UserData data = ReadFolder("title");
        return TitleData(data.begin(), data.end());
    });
}

void LocalBackend::SetTitleData(const std::string&, const std::string&, Reply<> reply) {
    outbox.Post(outages.backendLag, [reply] { reply.onError("NotAuthorized: only a server may write title data"); });
}

void LocalBackend::GetEntityObjects(const Entity& entity, Reply<UserData> reply) {
    Read(reply, [this, entity] {
        if (!IsLoggedIn() || entity.id != playerId) throw Refusal{"NotAuthorized"};
        return ReadFolder(EntityFolder(entity));
    });
}

void LocalBackend::SetEntityObject(const Entity& entity, const std::string& name, const std::string& data,
                                   Reply<> reply) {
    // Before a login an empty entity id would pass here, but Write then refuses it.
    if (entity.id != playerId) return outbox.Post(outages.backendLag, [reply] { reply.onError("NotAuthorized"); });
    Write(reply, EntityFolder(entity), name, data);
}

void LocalBackend::UpdateDisplayName(const std::string& name, Reply<std::string> reply) {
    Read(reply, [this, name] {
        if (!IsLoggedIn()) throw Refusal{"NotAuthenticated"};
        if (!records.Set("display-name/" + playerId, name)) throw Refusal{kUnavailable};
        return name;
    });
}

void LocalSignIn::Authenticate(Engine::Callback<bool> onAnswer) {
    outbox.Post([this, onAnswer] { onAnswer(isAvailable); });
}

void LocalSignIn::RequestServerCode(Engine::Callback<const std::string&> onCode) {
    // The code depends on the device id alone, so a login with it as identity finds the same
    // account each time.
    outbox.Post([this, onCode] { onCode("account-of-" + deviceId); });
}

}  // namespace Services
