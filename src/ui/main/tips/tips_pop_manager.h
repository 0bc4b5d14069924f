#pragma once

#include <deque>

#include "engine/animation/animator.h"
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
    // A tip on its way up, and the part of the screen it crosses.
    struct Rising {
        Ref<Animator> item;
        TipsPopInfo tip;
        Rect way;
    };

    void OnUpdate() override;
    void TakeBackFromTheLessonsWay();
    // Fills a free item with the tip, which shows only once it plays.
    Ref<Animator> Fill(const TipsPopInfo& tip);
    Rect WayUp(const Ref<Animator>& filled, const TipsPopInfo& tip) const;

    Template itemTemplate;
    Ref<GameObject> content;
    FIELDS(itemTemplate, content);
    std::optional<Pool> itemPool;
    std::deque<TipsPopInfo> tipsPopInfos;
    // The way up of the tip at the front, once it has had to wait for a lesson.
    std::optional<Rect> frontWay;
    std::vector<Rising> rising;
    float timer = 0;
};

}  // namespace Pellix
