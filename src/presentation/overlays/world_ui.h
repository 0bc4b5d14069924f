#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/pools/pool.h"

namespace Pellix {

class PellixCheckoutCashItem;
class PellixCustomerController;
class PellixFacilityController;
class PellixInteractionCountDownItem;
class PellixQueueCountDownItem;
class PellixStarItem;

// Pools the bars, bubbles and stars that float over the city. An item returns to its pool by switching itself off.
class PellixWorldUI : public Singleton<PellixWorldUI> {
public:
    using Customer = Ref<PellixCustomerController>;

    // The caller inits these two, and may keep them.
    Ref<PellixQueueCountDownItem> ShowQueueCountDown();
    Ref<PellixInteractionCountDownItem> GetInteractiveCountDown();
    void ShowBuildingCountDown(Ref<PellixFacilityController> facility);

    void ShowEmojiLineUp(Customer customer, float delay = 0) { ShowEmoji(emojiLineUpItemTemplate, customer, delay); }
    void ShowEmojiWaitMovie(Customer customer, float delay = 0) {
        ShowEmoji(emojiWaitMovieItemTemplate, customer, delay);
    }
    void ShowEmojiHappy(Customer customer, float delay = 0) { ShowEmoji(emojiHappyItemTemplate, customer, delay); }
    void ShowEmojiChair(Customer customer, float delay = 0) { ShowEmoji(emojiChairItemTemplate, customer, delay); }
    void ShowEmojiMovie(Customer customer, float delay = 0) { ShowEmoji(emojiMovieItemTemplate, customer, delay); }
    void ShowEmojiScreeningRoom(Customer customer);
    void ShowCheckoutCash(Customer customer, int cashAmount);
    // The facility's stored star count must already include this star.
    Ref<PellixStarItem> ShowStar(int facilityId, Vec3 position);

    void ReclaimAllStar();
    void ReclaimAll();

private:
    void OnUpdate() override;
    float ShareOfSize() const;
    void KeepSizeOnScreen(GameObject& item, float share);
    template <class Item>
    Ref<Item> Take(const Template& item, Ref<GameObject> parent);
    void RaiseClearCash();
    void ShowEmoji(const Template& item, Customer customer, float delay);
    Pool& PoolOf(const Template& item, Ref<GameObject> parent);

    Ref<GameObject> textParent, imageParent, buildingCountDownParent;
    Template queueCountDownItemTemplate, interactionCountDownItemTemplate, buildingCountDownItemTemplate;
    Template emojiLineUpItemTemplate, emojiWaitMovieItemTemplate, emojiHappyItemTemplate, emojiChairItemTemplate;
    Template emojiScreeningRoomItemTemplate, emojiMovieItemTemplate, checkoutCashItemTemplate, starTemplate;
    // The camera's size below which the items stop growing on screen; 0 lets them grow with the city.
    float steadyBelowSize = 0;
    std::map<const Template*, Pool> pools;
    // Each item's scale as its template made it, which the camera's share multiplies.
    std::unordered_map<const GameObject*, Vec3> builtScales;
    std::vector<Ref<PellixCheckoutCashItem>> waitingCash;  // In the order they came.
    float waitedCash = 0;

    FIELDS(textParent, imageParent, buildingCountDownParent, queueCountDownItemTemplate,
           interactionCountDownItemTemplate, buildingCountDownItemTemplate, emojiLineUpItemTemplate,
           emojiWaitMovieItemTemplate, emojiHappyItemTemplate, emojiChairItemTemplate, emojiScreeningRoomItemTemplate,
           emojiMovieItemTemplate, checkoutCashItemTemplate, starTemplate, steadyBelowSize);
};

}  // namespace Pellix
