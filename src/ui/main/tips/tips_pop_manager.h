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
    // The cash that a claim added, which its minutes of income and the office's cap decide.
    void PopCash(int added);
    void PopRewards(std::string_view iapId);

private:
    // A tip in the queue. One that a lesson held waits on, once the lesson is over, while its way lies over the page
    // that the lesson left open; one that the guide came over on its way up goes on from where it was.
    struct Waiting {
        TipsPopInfo tip;
        bool hasWaitedForALesson = false;
        float from = 0;  // Of its animation.
        // From where it starts, once it has had to wait.
        std::optional<Rect> way;
    };
    // A tip on its way up, and the part of the screen it crosses.
    struct Rising {
        Ref<Animator> item;
        TipsPopInfo tip;
        Rect way;
    };

    void OnUpdate() override;
    void TakeBackFromTheLessonsWay();
    std::deque<Waiting>::iterator NextToShow();
    bool IsHeld(Waiting& waiting);
    int CountFree();
    void Show(const Waiting& waiting);
    const Rect& WayOf(Waiting& waiting);
    // Fills a free item with the tip, which shows only once it plays.
    Ref<Animator> Fill(const TipsPopInfo& tip);
    Rect WayUp(const Ref<Animator>& filled, const TipsPopInfo& tip) const;
    static bool IsOverAPage(const Rect& onScreen);

    Template itemTemplate;
    Ref<GameObject> content;
    FIELDS(itemTemplate, content);
    std::optional<Pool> itemPool;
    std::deque<Waiting> tipsPopInfos;
    std::vector<Rising> rising;
    float timer = 0;
};

}  // namespace Pellix
