/*
 * Declares the button for one reward of the season pass and the states that reward can be in.
 * RefreshState has to run before a click can mean anything, since it fills in the reward, its
 * level and its track.
 */
#pragma once

#include "data/config/progression_rows.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixSeasonPassPage;

NAMED_ENUM(SeasonPassRewardState, Locked, CanClaim, Claimed);

// A free or a paid reward of the pass. Pressing it claims it, offers the paid pass, or tells what it is.
class PellixSeasonPassRewardButton : public Component {
public:
    void RefreshState(int index, bool isPaidTrack);

private:
    // RefreshState fills this by position, so the order matters: count comes before id, and
    // swapping the two would still compile.
    struct Reward {
        CommonRewardType type{};
        int count = 0, id = 0;
        std::string desc;
    };

    void OnCreate() override;
    void RefreshRewardState();
    void ShowIcon();
    SeasonPassRewardState State() const;
    bool NeedsPaidPass() const;
    void OnClick();
    void ClaimReward();
    void OfferTriple() const;
    void Grant() const;
    Ref<PellixSeasonPassPage> Page() const;

    Ref<Button> rewardButton;
    Ref<Image> bgIcon, rewardIcon, rewardMovieIcon, movieRankIcon, canClaimTip;
    Ref<GameObject> lockedTip, claimedTip, bubble;
    Ref<Text> rewardCountText, bubbleTipText;
    Sprite bgFreeSprite, bgPaidSprite;
    FIELDS(rewardButton, bgIcon, rewardIcon, rewardMovieIcon, movieRankIcon, canClaimTip, lockedTip, claimedTip, bubble,
           rewardCountText, bubbleTipText, bgFreeSprite, bgPaidSprite);

    // One for all buttons of both tracks, so that a click can close a bubble on another button.
    static inline Ref<PellixSeasonPassRewardButton> lastClickedButton;
    Reward reward;
    // Claims are recorded under this number, not under the row's index.
    int level = 0;
    bool isPaid = false;
};

}  // namespace Pellix
