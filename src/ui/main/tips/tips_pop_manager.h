#pragma once

#include <deque>

#include "engine/ui/sprites/sprite.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"
#include "framework/pools/pool.h"

namespace Cfg::IdleGame {
enum class CommonRewardType : int;
}

namespace Pellix {

enum class TipsPopType { Text, Icon };

struct TipsPopInfo {
    TipsPopType tipsPopType;
    std::string textStr;
    Sprite sprite;
};

// Shows short messages, one after another, and faster when many are waiting. Texts come translated.
class PellixTipsPopManager : public Singleton<PellixTipsPopManager> {
public:
    void Init();
    void PopText(std::string text);
    void PopIconText(Sprite sprite, std::string text);
    // Currencies, keys, boost items and assistants; other kinds have pages of their own.
    void PopReward(CommonRewardType type, float valueRaw);
    void PopRewards(std::string_view iapId);

private:
    void OnUpdate() override;
    void Show(const TipsPopInfo& tip);
    // The part of the screen that a tip crosses on its way up.
    Rect Path() const;

    Template itemTemplate;
    Ref<GameObject> content;
    FIELDS(itemTemplate, content);
    std::optional<Pool> itemPool;
    std::deque<TipsPopInfo> tipsPopInfos;
    float timer = 0;
};

}  // namespace Pellix
