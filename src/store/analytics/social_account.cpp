/*
 * Drives the social network's start, login and sharing as a chain of callbacks. A share without a
 * login is parked and starts the login; a login before the network is ready is remembered and
 * starts the initialisation. Each finished step then picks up what was left waiting:
 * OnInitComplete resumes the login, and FaceBookLogCallBack resumes the share. Results reach the
 * owner through the three public callbacks.
 */
#include "store/analytics/social_account.h"

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "store/outside.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

constexpr const char* kUserIdPreference = "m_fbUserId";

Services::SocialNetwork& Network() { return Outside().Social(); }

}  // namespace

void SocialAccount::Init() {
    // Starting again forgets a waiting login and any parked shares, while the user id and the
    // owner's callbacks stay.
    isLoggedIn = logsInOnceInitialised = false;
    pendingLink = pendingFeed = std::nullopt;
    if (Network().IsInitialised())
        Network().ActivateApp();
    else
        Network().Init({this, &SocialAccount::OnInitComplete});
}

void SocialAccount::OnInitComplete() {
    Network().EnableAdvertiserTracking();
    isLoggedIn = Network().IsLoggedIn();
    // The network reports just the standing login here, so the id comes from the preference that
    // an earlier login stored.
    if (isLoggedIn) userId = Preferences::GetString(kUserIdPreference);
    mInitCallBack(isLoggedIn, Network().IsInitialised());
    // The flag is cleared as it is read, so a later initialisation does not open the login again.
    // It stays set if the network is still not ready.
    if (Network().IsInitialised() && std::exchange(logsInOnceInitialised, false)) FaceBookLogin();
    Network().ActivateApp();
}

void SocialAccount::FaceBookLogin() {
    if (Network().IsInitialised())
        return Network().LogIn({"public_profile", "email"}, {this, &SocialAccount::FaceBookLogCallBack});
    logsInOnceInitialised = true;
    Network().Init({this, &SocialAccount::OnInitComplete});
}

void SocialAccount::FaceBookLogCallBack(const std::optional<Result>& result) {
    isLoggedIn = Network().IsLoggedIn();
    // The owner hears of the login before any parked share goes out. After a failed login the
    // shares stay parked for the next successful one.
    mLoginCallBack(result ? TakeLoginResult(*result) : std::nullopt);
    if (result && isLoggedIn) SharePending();
}

// Gives the text for the login callback: "Success" or "Cancelled:" followed by the raw answer, or
// nothing for an error or an empty answer. The user id changes on success alone.
std::optional<std::string> SocialAccount::TakeLoginResult(const Result& result) {
    if (!result.error.empty()) return std::nullopt;
    if (result.cancelled) return "Cancelled:" + result.raw;
    if (result.raw.empty()) return std::nullopt;
    userId = result.userId;
    // An empty id is not written, so the stored one survives.
    if (!userId.empty()) {
        Preferences::SetString(kUserIdPreference, userId);
        Preferences::Flush();
    }
    return "Success" + result.raw;
}

void SocialAccount::SharePending() {
    // Both are emptied at once, so neither is repeated after a later login. If both were waiting,
    // the link is shared and the feed post is dropped.
    const std::optional<Post> link = std::exchange(pendingLink, std::nullopt);
    const std::optional<Post> feed = std::exchange(pendingFeed, std::nullopt);
    if (link)
        shareLink(link->url, link->title, link->description, link->imageUrl);
    else if (feed)
        shareFeed(feed->url, feed->title, feed->caption, feed->description, feed->imageUrl);
}

void SocialAccount::shareLink(const std::string& url, const std::string& title, const std::string& description,
                              const std::string& imageurl) {
    if (!isLoggedIn) {
        // There is one place for a link, so a second share before the login replaces the first.
        pendingLink = Post{url, title, "", description, imageurl};
        return FaceBookLogin();
    }
    Network().ShareLink({url, ServiceConfig::Instance()->shareTitle, "", description, ""},
                        {this, &SocialAccount::FaceBookSharCallBack});
}

void SocialAccount::shareFeed(const std::string& url, const std::string& title, const std::string& caption,
                              const std::string& description, const std::string& imageurl) {
    if (!isLoggedIn) {
        pendingFeed = Post{url, title, caption, description, imageurl};
        return FaceBookLogin();
    }
    Network().ShareFeed({url, ServiceConfig::Instance()->shareTitle, caption, description, imageurl},
                        {this, &SocialAccount::FaceBookSharCallBack});
}

void SocialAccount::FaceBookSharCallBack(const std::optional<Result>& answer) {
    // No answer at all is treated as an empty result, which the test below reports as a failure
    // with an empty text.
    const Result result = answer.value_or(Result{});
    if (result.raw.empty() || !result.error.empty() || result.cancelled)
        mShareCallBack(false, result.cancelled ? "Cancelled" : result.error);
    else
        mShareCallBack(true, result.raw);
}

void SocialAccount::LogEvent(const std::string& key, std::optional<float> valueToSum, std::string_view param) const {
    Services::Properties parameters;
    for (const std::string_view item : SplitList(param, ';')) {
        const size_t comma = item.find(',');
        // One item without a comma cancels the whole event, so no half-filled event is sent. Only
        // the first comma separates: "level,3" gives "level" and "3", while "a,b,c" gives "a" and
        // "b,c".
        if (comma == std::string_view::npos) return Log::Error("A parameter of the event " + key + " has no value");
        parameters.emplace_back(item.substr(0, comma), std::string(item.substr(comma + 1)));
    }
    Network().LogAppEvent(key, valueToSum, parameters);
}

}  // namespace Pellix
