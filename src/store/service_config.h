/*
 * Keeps the ids, tokens and keys for outside services together in one shared settings object, as
 * plain strings that start out empty.
 */
#pragma once

#include "framework/core/scriptable_object_singleton.h"

namespace Pellix {

// How this build identifies itself to the outside services.
struct ServiceConfig : ScriptableObjectSingleton<ServiceConfig> {
    // Both halves are text. The list below keeps its order and does not stop a key from appearing
    // twice.
    struct Flag {
        std::string key, value;
        FIELDS(key, value);
    };

    std::string titleId, feedbackMail, reviewUrl, shareTitle;
    std::string attributionAppToken, purchaseRevenueToken, videoShownToken, tutorialDoneToken;
    std::string analyticsAppId, analyticsServer;
    std::string adsAppKey;
    std::vector<Flag> adsMetadata;
    FIELDS(titleId, feedbackMail, reviewUrl, shareTitle, attributionAppToken, purchaseRevenueToken, videoShownToken,
           tutorialDoneToken, analyticsAppId, analyticsServer, adsAppKey, adsMetadata);
};

}  // namespace Pellix
