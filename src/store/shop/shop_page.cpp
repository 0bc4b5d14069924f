/*
 * Builds the shop as a flat list of rows, each with a prefab, height, section and product id, and
 * serves them to a recycling list as it asks for cells. OnOpen updates the saved day and boxes
 * before LoadData builds the rows; when the opening is complete, the pages behind are closed and
 * only the UI is rendered. Those pages follow from pageFrom, which is read again on the way out to
 * reopen them. Purchases arrive as events and lead to an effect or a rebuilt list.
 */
#include "store/shop/shop_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/shop_info_bar.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {

namespace {

constexpr float kJumpSeconds = 0.4f, kOpeningJumpSeconds = 0.1f;
// Also decides which purchases set off the gift burst in OnPurchaseSucc, so a pack added here
// gains that along with its row.
constexpr std::array kBigPacks{"BeginnerPack", "RichPack", "BusinessPack", "RoyalPack"};
constexpr std::array kDailyPacks{"LuckyCashPack", "LuckyGemPack", "LuckyKeyPack", "LuckyMoviesPack"};
constexpr std::array kAssistants{"Assistant1", "Assistant2", "Assistant3", "Assistant4"};

}  // namespace

REGISTER_COMPONENT(PellixShopPage);

void PellixShopPage::OnCreate() {
    Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this, &PellixShopPage::OnPurchaseSucc);
    OnOpenComplete.Add(this, &PellixShopPage::PutAwayPagesBehind);
    recyclingList->SetSource(this);
    CloseWith(btnClose, Sparkle::Yes);
    btnDiy->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->DiyMoviePackPage);
    });
    // A button's index is its section's value, so button 2 jumps to DailyPack. The index is
    // captured by value because the loop is long over when a tap comes.
    for (int i = 0; i < Count(jumpBtns); ++i) {
        jumpBtns[i]->OnClick(this, [this, i] {
            PlayClickSound();
            JumpTo(ShopPageId{i}, kJumpSeconds);
        });
    }
}

void PellixShopPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    isOpen = true;
    // The record is brought up to date before LoadData, so that the cells are filled from today's
    // state.
    SaveRecord().SynDate(TimeManager::GetDateStr());
    SaveRecord().CheckOpenBoxRefresh();
    const float rating = TableManager::TbLevels().GetTotalDataValueCurLevel(FacilityDataType::Rating);
    // The rating is cut, not rounded: 3.9 counts as 3, and a required rank of 4 keeps the button
    // hidden.
    btnDiy->SetActive(TruncToInt(rating) >= PellixStoreConfig::Instance()->rankForDiyMoviePack);
    LoadData();
}

void PellixShopPage::OnClose() {
    PellixUIBasePage::OnClose();
    isOpen = false;
    // Otherwise the next opening could put away the pages of an earlier caller.
    pageFrom.clear();
    PellixCameraController::Instance()->RenderDefault();
    AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::refreshShopwindow);
    AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::freeBox);
}

void PellixShopPage::OnCloseClick() {
    PlayCloseSound();
    // Has to come before OnClose, which clears pageFrom and with it the list of pages to reopen.
    for (const Template& page : PagesBehind()) PellixUIManager::Open(page);
    if (pageFrom == "main") PellixMainPage::CheckStatisticsRewardPage();
    OnClose();
}

// Lights the button of the section at the top.
void PellixShopPage::OnUpdate() {
    if (datas.empty()) return;
    // Looks one heading's height below the top edge, so a section lights up just before its
    // heading gets there. With headings 90 high and a scroll position of 920, the point is 1010,
    // inside a heading that starts at 1000.
    const ShopPageId shown =
        datas.at(recyclingList->DataIndexAt(recyclingList->ScrollPosition() + datas[0].cellHeight)).shopPageId;
    for (int i = 0; i < Count(jumpBtns); ++i) jumpBtns[i]->Object().Child(0)->SetActive(ShopPageId{i} == shown);
}

std::vector<Template> PellixShopPage::PagesBehind() const {
    const UIConfig& pages = *UIConfig::Instance();
    if (pageFrom == "main") return {pages.MainInfoBarPage, pages.MainPage};
    if (pageFrom == "profit") return {pages.MainInfoBarPage, pages.MainPage, pages.ProfitPage};
    if (pageFrom == "offline") return {pages.MainInfoBarPage, pages.MainPage, pages.OffLinePage};
    if (pageFrom == "season") return {pages.SeasonPassPage};
    return {};
}

// Runs on completion rather than in OnOpen because pageFrom is set only after the page has been
// opened. An unknown or empty name closes nothing.
void PellixShopPage::PutAwayPagesBehind() {
    for (const Template& page : PagesBehind()) PellixUIManager::Close(page);
    PellixCameraController::Instance()->OnlyRenderUI();
}

void PellixShopPage::LoadData() {
    const auto addProducts = [this](const auto& iapIds) {
        // The prefab's name is made from the product id: "Fund" becomes "shop_Fund". A new product
        // therefore needs a prefab named that way.
        for (const std::string& iapId : iapIds) AddRow(Template("shop_" + iapId), iapId);
    };
    datas.clear();
    AddSection(ShopPageId::GachaBox);
    AddRow(prefabBoxes);
    AddSection(ShopPageId::DiscountMovie);
    AddRow(prefabShopwindow);
    AddSection(ShopPageId::DailyPack);
    addProducts(kBigPacks);
    addProducts(kDailyPacks);
    AddSection(ShopPageId::SeasonPass);
    // This row depends on whether the pass can still be bought, which is why a season pass
    // purchase rebuilds the list instead of just refreshing its cells.
    if (PellixSeasonPassManager::Instance()->CanBuyPaidPass()) AddRow(prefabSeasonpass, "SeasonPass");
    addProducts(std::array{"Fund"});
    AddSection(ShopPageId::Assistant);
    addProducts(kAssistants);
    AddSection(ShopPageId::Cash);
    AddRow(prefabCashs);
    AddSection(ShopPageId::Diamond);
    AddRow(prefabDiamond);
    recyclingList->ReloadData();
    // Every rebuild returns to the top, so a jump to a section has to come after LoadData.
    recyclingList->JumpToDataIndex(0);
}

void PellixShopPage::AddSection(ShopPageId section) {
    datas.push_back({prefabHead, recyclingList->MeasureCell(prefabHead), section, {}});
}

void PellixShopPage::AddRow(const Template& prefab, std::string iapId) {
    // A row takes its section from the row before it, so AddSection must come first; an empty list
    // has no last row to read.
    datas.push_back({prefab, recyclingList->MeasureCell(prefab), datas.back().shopPageId, std::move(iapId)});
}

Ref<CellView> PellixShopPage::GetCellView(RecyclingList& list, int dataIndex) {
    const auto cell = list.GetCellView<PellixShopPagePaneCellItem>(datas.at(dataIndex).prefab);
    // The list reuses cells, so one that showed another row before is filled afresh each time it
    // is handed out.
    cell->SetData(datas[dataIndex]);
    return cell;
}

void PellixShopPage::SetChildPos(ShopPageId pageId) { JumpTo(pageId, kOpeningJumpSeconds); }

void PellixShopPage::JumpTo(ShopPageId section, float seconds) {
    // The first match is the section's heading, as AddSection pushes it ahead of the goods. A
    // section without rows leads to the top of the list.
    const auto head = std::ranges::find(datas, section, &PellixShopPagePaneData::shopPageId);
    recyclingList->JumpToDataIndex(head == datas.end() ? 0 : static_cast<int>(head - datas.begin()),
                                   {.easing = Easing::OutSine, .duration = seconds});
}

void PellixShopPage::OnGetCash() {
    PellixFlyItemManager::Instance()->FlyParticleFromWorldPos(
        FlyItemType::ParticleCash, pellixShopInfoBar->GetCashSparkParticleTransform()->Position(),
        {this, [this] { pellixShopInfoBar->OnCashFlyDone(); }});
}

void PellixShopPage::OnPurchaseSucc(const std::string& iapId) {
    // The listener is added once, in OnCreate, so purchases made while the shop is closed arrive
    // here too.
    if (!isOpen) return;
    if (iapId.starts_with("Diamond")) {
        PellixFlyItemManager::Instance()->FlyParticleFromWorldPos(
            FlyItemType::ParticleDiamond, pellixShopInfoBar->GetDiamondSparkParticleTransform()->Position(),
            {this, [this] { pellixShopInfoBar->OnDiamondFlyDone(); }});
    } else if (std::ranges::find(kBigPacks, iapId) != kBigPacks.end()) {
        AudioManager::PlaySound(AudioConfig::Instance()->TrainLineUnlock);
        PellixFlyItemManager::Instance()->PlayParticleBomb(ParticleBombType::ParticleGiftBomb);
    } else if (iapId.starts_with("SeasonPass")) {
        LoadData();
    }
}

}  // namespace Pellix
