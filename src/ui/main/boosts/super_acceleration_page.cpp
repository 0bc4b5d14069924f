/*
 * Lists the boosts, starts them for the current cinema and counts down the one that runs. The
 * three buttons of a row all lead to Start, and differ only in the payment they hand it: a free
 * start, gold coins or an owned item. The running boost is kept in the cinema's record as an id,
 * which OnUpdate sets to -1 once the time is up. After each change UpdateStates draws the panes
 * and the rows again from the records.
 */
#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

// Indexed by the boost's id less one, so ids 1 to 4 have a name. A fifth boost needs its name
// added here before it can be bought with gold coins.
constexpr std::string_view kAnalyticsNames[] = {"Rocket_goldcoin_Primary", "Rocket_goldcoin_Intermediate",
                                                "Rocket_goldcoin_Senior", "Rocket_goldcoin_Super"};

RecordData& Record() { return *PellixRecordManager::Data(); }
GameLevelRecordData& Cinema() { return Record().GetCurrentGameLevelRecordData(); }
const SuperAccelerationData& Boost(int id) { return TableManager::TbSuperAcceleration().GetById(id); }
// A BuffValue of 1.5 reads as 150%. Rounding keeps a product that falls just short of a whole
// number from losing one.
std::string Percent(const SuperAccelerationData& boost) { return Format("{0}%", RoundToInt(boost.BuffValue * 100)); }

}  // namespace

// One boost on the boosts page, with the one way of starting it that applies.
class BoostRow : public Component {
public:
    void Show(const SuperAccelerationData& boost, bool isFree, bool canStart) {
        const int owned = Record().GetSuperAccelerationItem(boost.Id);
        icon->SetSprite(boost.Icon);
        itemIcon->SetSprite(boost.Icon);
        PellixUIManager::SetModelText(textBuff, Percent(boost));
        PellixUIManager::SetModelText(textTime, boost.Time);
        textCost->SetText(boost.Cost);
        textCount->SetText(owned);

        btnGo->SetActive(isFree);
        // A free start goes first, then an owned item, and gold coins come last, so exactly one of
        // the three buttons shows.
        btnGoldCoin->SetActive(!isFree && owned <= 0);
        btnItem->SetActive(!isFree && owned > 0);
        // The coin button asks for a balance as well as an idle cinema; a balance equal to the
        // cost is enough.
        PellixUIManager::ChangeGreenButtonTextColorInteractable(btnGoldCoin,
                                                                canStart && Record().goldCoin >= boost.Cost);
        PellixUIManager::ChangeGreenButtonTextColorInteractable(btnItem, canStart);
    }

    Ref<Button> btnGo, btnGoldCoin, btnItem;

private:
    Ref<Image> icon, itemIcon;
    Ref<Text> textBuff, textTime, textCost, textCount;
    FIELDS(btnGo, btnGoldCoin, btnItem, icon, itemIcon, textBuff, textTime, textCost, textCount);
};

// Starts the rocket boosts, which multiply the cinema's profit for a while. One runs at a time.
class PellixSuperAccelerationPage : public PellixUIBasePage {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        // Cleared before UpdateStates, which reads it, so that each opening during a guide offers
        // the free start anew.
        btnGoClicked = false;
        UpdateStates();
    }

private:
    void OnCreate() override {
        CloseWith(btnClose, Sparkle::Yes);
        CloseWith(btnCloseBg);
        for (int id = 1; id <= Count(items); ++id) {
            // Ids count from 1 and rows from 0, so the first row starts boost 1. The handlers
            // capture id by value, since the loop's variable is gone by the time of a click.
            const BoostRow& row = *items[id - 1];
            row.btnGo->OnClick(this, [this, id] { Start(id, "guide", [this] { btnGoClicked = true; }); });
            row.btnGoldCoin->OnClick(this, [this, id] { Start(id, "goldcoin", [id] { PayGoldCoins(id); }); });
            row.btnItem->OnClick(
                this, [this, id] { Start(id, "item", [id] { Record().AddSuperAccelerationItem(id, -1); }); });
        }
    }

    void OnUpdate() override {
        if (Cinema().superAccelerationId < 0) return;
        const double secondsLeft = Cinema().GetSuperAccelerationTimeLeft().TotalSeconds();
        textTimeLeft->SetText(PellixUIManager::GetCDStringRemoveZero(RoundToInt(secondsLeft)));
        if (secondsLeft > 0) return;
        // Cleared before the redraw, so that this end is handled once and later updates return at
        // the first check.
        Cinema().superAccelerationId = -1;
        UpdateStates();
    }

    void Start(int id, std::string_view way, const std::function<void()>& pay) {
        PlayClickSound();
        // Checked before paying, so a tap while a boost runs costs nothing.
        if (Cinema().IsSuperAccelerating()) return;
        // The payment and the boost are both in the record before it is saved, so one save holds
        // the two together. The redraw comes after, when the boost already counts as running.
        pay();
        Cinema().ActiveSuperAcceleration(id);
        PellixRecordManager::Instance()->Save();
        UpdateStates();
        AnalyticsUtil::OnSuperAcceleration(id, way);
    }

    static void PayGoldCoins(int id) {
        Record().AddGoldCoin(-Boost(id).Cost);
        AnalyticsUtil::EasGoldCoinUse(Boost(id).Cost, kAnalyticsNames[id - 1]);
    }

    void UpdateStates() {
        const bool isRunning = Cinema().IsSuperAccelerating();
        paneActive->SetActive(isRunning);
        paneNotActive->SetActive(!isRunning);
        iconRocket->SetGrey(isRunning ? 0 : 1);
        animShining->GetComponent<Image>()->SetGrey(isRunning ? 0 : 1);
        animShining->SetSpeed(isRunning ? 1 : 0);
        // The id is looked up only while a boost runs, as it may be -1 at other times.
        if (isRunning) {
            const SuperAccelerationData& running = Boost(Cinema().superAccelerationId);
            iconRocket->SetSprite(running.Icon);
            PellixUIManager::SetModelText(textBuffActive, Percent(running));
        }
        // The free button sets btnGoClicked as its payment, before Start redraws, so the rows have
        // already moved on to items or coins by then.
        const bool isFree = PellixNoviceManager::IsGuidePlaying() && !btnGoClicked;
        for (int id = 1; id <= Count(items); ++id) items[id - 1]->Show(Boost(id), isFree, !isRunning);
    }

    Ref<Button> btnClose, btnCloseBg;
    Ref<GameObject> paneActive, paneNotActive;
    Ref<Text> textBuffActive, textTimeLeft;
    Ref<Image> iconRocket;
    Ref<Animator> animShining;
    std::vector<Ref<BoostRow>> items;
    FIELDS(btnClose, btnCloseBg, paneActive, paneNotActive, textBuffActive, textTimeLeft, iconRocket, animShining,
           items);
    // The tutorial's free start has been used in this opening.
    bool btnGoClicked = false;
};

REGISTER_COMPONENT(BoostRow);
REGISTER_COMPONENT(PellixSuperAccelerationPage);

}  // namespace Pellix
