#pragma once

#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// The texts of local notifications, for a platform that has them.
struct NotificationsConfig : ScriptableObjectSingleton<NotificationsConfig> {
    struct NotificationItem {
        std::string Title, Desc;
        FIELDS(Title, Desc);
    };

    std::vector<NotificationItem> EnglishItems, ChineseItems, ChineseTraditionalItems;
    FIELDS(EnglishItems, ChineseItems, ChineseTraditionalItems);
};

}  // namespace PellixQuenby
