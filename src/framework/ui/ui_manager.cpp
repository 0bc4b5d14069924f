#include "framework/ui/ui_manager.h"

#include "data/settings/ui_config.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/build_config.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "framework/pools/pool_manager.h"
#include "tutorial/novice_manager.h"

namespace PellixQuenby {
namespace {

constexpr int kTopMostOrder = 32766;

std::vector<Ref<PellixUIBasePage>> PagesIn(const Ref<PellixUIBasePage>& page, bool withChildPages) {
    if (!withChildPages) return {page};
    return page->Object().GetComponentsInChildren<PellixUIBasePage>(Inactive::Include);
}

void RegisterGMHelper() {
    DebugGui::Space(10);
    if (DebugGui::Button("隐藏/显示UI"))
        PellixUIManager::RootCanvas->SetActive(!PellixUIManager::RootCanvas->IsActiveSelf());
    DebugGui::Space(10);
}

}  // namespace

REGISTER_COMPONENT(PellixUIManager);

void PellixUIManager::Init() {
    RootCanvas = GetComponent<Canvas>();
    CanvasGroup = Object().GetOrAddComponent<Engine::CanvasGroup>();
    if (popUpBgPool) PoolManager::Instance()->DestroyPool(popUpBgPool);
    popUpBgPool = PoolManager::Instance()->AddPool(
        {.name = "PopUpBg", .singlePoolPrefab = Template("UI/PopUpBg"), .objectsContainer = &Object()});
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(&RegisterGMHelper);
}

Ref<PellixUIBasePage> PellixUIManager::Open(const Template& page, bool hasChildPage, bool isTopMost) {
    if (isClosing) return {};
    Ref<PellixUIBasePage> instance = GetPage(page);
    if (!instance) instance = Instantiate(page);
    instance->SetActive(true);
    // Raised first, so that a page can bring the info bar back above itself as it opens.
    Raise(*instance);
    for (const Ref<PellixUIBasePage>& each : PagesIn(instance, hasChildPage)) each->OnOpen();
    if (instance->IsPopUp) UpdatePageOrder(*instance, isTopMost);
    return instance;
}

Ref<PellixUIBasePage> PellixUIManager::Instantiate(const Template& page) {
    const Ref<GameObject> object = page.InstantiateInactive(&RootCanvas->Object());
    object->GetOrAddComponent<Canvas>();
    object->SetLayer(Layer::UI);
    const Ref<PellixUIBasePage> instance = Pages[page.Name()] = object->GetComponent<PellixUIBasePage>();
    object->SetActive(true);
    return instance;
}

// Pages lie in the order they began to show, so that a banner lies over the pages it crosses. The main page, the
// city's own, counts as shown since play began: it comes back beneath the pages that opened over it and still show.
void PellixUIManager::Raise(PellixUIBasePage& page) {
    page.Object().SetAsLastSibling();
    if (&page != GetPage(UIConfig::Instance()->MainPage).Get() || page.shownSince == 0) {
        page.shownSince = ++shows;
        return;
    }
    std::vector<Ref<GameObject>> later;
    for (const auto& child : RootCanvas->Object().ChildSpan())
        if (auto* each = child->Query<PellixUIBasePage>();
            each && each->IsOpened() && !each->IsClosing() && each->shownSince > page.shownSince)
            later.emplace_back(&*child);
    for (const Ref<GameObject>& each : later) each->SetAsLastSibling();
}

void PellixUIManager::BringToFront(PellixUIBasePage& page) {
    page.Object().SetAsLastSibling();
    page.shownSince = ++shows;
    if (page.IsPopUp) UpdatePageOrder(page, false);
}

void PellixUIManager::UpdatePageOrder(PellixUIBasePage& page, bool isTopMost) {
    deltaSortingOrder += 2;
    page.GetCanvas()->SetOverrideSorting(true);
    page.GetCanvas()->SetSortingOrder(RootCanvas->SortingOrder() + deltaSortingOrder);
    page.InitSortingOrder();
    if (isTopMost) page.GetCanvas()->SetSortingOrder(kTopMostOrder);
}

void PellixUIManager::Close(const Template& page, bool hasChildPage) {
    if (const Ref<PellixUIBasePage> instance = GetPage(page))
        for (const Ref<PellixUIBasePage>& each : PagesIn(instance, hasChildPage)) each->OnClose();
}

void PellixUIManager::CloseAll() {
    struct Reopening {
        ~Reopening() { isClosing = false; }
    } const evenAfterAThrow;
    isClosing = true;
    for (const auto& [name, page] : Pages)
        if (page && page->IsOpened()) page->OnClose();
}

Ref<PellixUIBasePage> PellixUIManager::GetPage(const Template& page) {
    const Ref<PellixUIBasePage>* found = Pages.Find(page.Name());
    return found ? *found : nullptr;
}

bool PellixUIManager::IsOpened(const Template& page) {
    const Ref<PellixUIBasePage> instance = GetPage(page);
    return instance && instance->IsOpened();
}

std::vector<Ref<PellixUIBasePage>> PellixUIManager::OpenPages() {
    std::vector<Ref<PellixUIBasePage>> open;
    if (!RootCanvas) return open;
    // An open page is active, and most of the eighty are not: their components need no search.
    for (const auto& child : RootCanvas->Object().ChildSpan()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* page = child->Query<PellixUIBasePage>(); page && page->IsOpened()) open.emplace_back(page);
    }
    std::ranges::stable_sort(open, {}, [](const Ref<PellixUIBasePage>& page) {
        return page->IsPopUp ? page->GetCanvas()->SortingOrder() : -1;
    });
    return open;
}

// A closing page has no focus, yet keeps it from those beneath until it is gone.
Ref<PellixUIBasePage> PellixUIManager::FocusedPage() {
    std::vector<Ref<PellixUIBasePage>> open = OpenPages();
    if (open.empty()) return nullptr;  // Nor is there a configuration to name the info bar before any page opens.
    // Neither the info bar nor a finished task's banner takes the focus: both pass over the page the player is on,
    // which keeps the back key and its taps while the banner crosses.
    std::erase(open, GetPage(UIConfig::Instance()->MainInfoBarPage));
    std::erase(open, GetPage(UIConfig::Instance()->TaskPopDialog));
    return open.empty() || open.back()->IsClosing() ? nullptr : open.back();
}

bool PellixUIManager::IsFocusOn(Ref<PellixUIBasePage> page) { return page && page == FocusedPage(); }

void PellixUIManager::OnUpdate() {
    if (!Input::WentDown(Input::Key::Back) || Pellix::PellixNoviceManager::IsGuidePlaying()) return;
    const Ref<PellixUIBasePage> page = FocusedPage();
    if (page && page->backAction && Input::TakeBack()) page->backAction();
}

bool PellixUIManager::IsInputOn() { return CanvasGroup && CanvasGroup->BlocksRaycasts(); }

bool PellixUIManager::IsHitUI() {
    return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()),
                               [](const Ref<GameObject>& hit) { return hit->IsWithin(RootCanvas->Object()); });
}

Ref<CanvasGroup> PellixUIManager::GetPopUpBg() { return popUpBgPool->Get<Engine::CanvasGroup>(); }
float PellixUIManager::GetUIScaleFactor() { return RootCanvas->ScaleFactor(); }
Vec2 PellixUIManager::ScreenSize() { return Device::Current().screenSize; }

}  // namespace PellixQuenby
