/*
 * Declares the login and sharing state of one player, with callbacks through which the owner
 * learns how each step ended.
 */
#pragma once

#include "framework/namespaces.h"
#include "services/analytics.h"

namespace Pellix {

// The player's standing with the social network. A share made before the login waits for it.
class SocialAccount : public Tracked {
public:
    void Init();
    void FaceBookLogin();
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   const std::string& imageurl);
    void shareFeed(const std::string& url, const std::string& title, const std::string& caption,
                   const std::string& description, const std::string& imageurl);
    // `param` reads "key,value;key,value".
    void LogEvent(const std::string& key, std::optional<float> valueToSum, std::string_view param) const;
    const std::string& getFBuserId() const { return userId; }

    Callback<bool /*loggedIn*/, bool /*initialised*/> mInitCallBack;
    // Receives nothing when the login failed or brought no answer; a cancelled login does bring a
    // text.
    Callback<const std::optional<std::string>&> mLoginCallBack;
    // The text is the raw answer after a share, otherwise "Cancelled" or the error.
    Callback<bool /*shared*/, const std::string&> mShareCallBack;

private:
    using Result = Services::SocialNetwork::Result;
    using Post = Services::SocialNetwork::Post;

    void OnInitComplete();
    void FaceBookLogCallBack(const std::optional<Result>& result);
    void FaceBookSharCallBack(const std::optional<Result>& result);
    std::optional<std::string> TakeLoginResult(const Result& result);
    void SharePending();

    bool isLoggedIn = false;
    // Set when a login is asked for too early; OnInitComplete uses it up.
    bool logsInOnceInitialised = false;
    // At most one of each kind waits for the login.
    std::optional<Post> pendingLink, pendingFeed;
    // Kept in the preferences as well, and read back when the network starts with a standing
    // login.
    std::string userId;
};

}  // namespace Pellix
