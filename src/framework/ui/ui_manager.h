#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"
#include "engine/text/format.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/core/singleton.h"
#include "framework/ui/ui_base_page.h"

namespace PellixQuenby {

class Pool;

// Opens, stacks and closes all pages, and holds the formats and prompts that they share.
class PellixUIManager : public Singleton<PellixUIManager> {
public:
    void Init();

    // A page is made from its template on first use, and kept. None while CloseAll runs.
    // `hasChildPage` also opens the pages nested in it.
    static Ref<PellixUIBasePage> Open(const Template& page, bool hasChildPage = false, bool isTopMost = false);
    template <class Page>
    static Ref<Page> Open(const Template& page, bool hasChildPage = false) {
        return Open(page, hasChildPage).template As<Page>();
    }
    static void Close(const Template& page, bool hasChildPage = false);
    static void CloseAll();
    // None before its first opening.
    static Ref<PellixUIBasePage> GetPage(const Template& page);
    template <class Page>
    static Ref<Page> GetPage(const Template& page) {
        return GetPage(page).template As<Page>();
    }
    static bool IsOpened(const Template& page);
    // The topmost open page, unless it is closing; never the info bar nor a finished task's banner.
    static Ref<PellixUIBasePage> FocusedPage();
    static bool IsFocusOn(Ref<PellixUIBasePage> page);
    // Bottom to top.
    static std::vector<Ref<PellixUIBasePage>> OpenPages();
    // For a page that shows itself anew while open, such as a banner that crosses once the way is clear: it comes to
    // the front, as if it opened now.
    static void BringToFront(PellixUIBasePage& page);
    // False while a page animates, when neither pages nor the world take touches.
    static bool IsInputOn();
    static bool IsHitUI();
    static Ref<Engine::CanvasGroup> GetPopUpBg();
    static float GetUIScaleFactor();
    static Vec2 ScreenSize();

    // "9,999", "12.35K", "10.00M".
    static std::string GetMoneyStr(int64_t amount);
    static std::string GetMoneyStr(int amount) { return GetMoneyStr(int64_t{amount}); }
    static std::string GetMoneyStr(float amount) { return GetMoneyStr(RoundToInt(amount)); }
    // "9999", "12.35K", "1.00M".
    static std::string GetDiamondStr(int64_t amount);
    // Digits look small beside Chinese and Japanese, so there they get a style of their own.
    static std::string GetCNLangugeNum(const FormatArg& number);
    // "2d3h" or "3m7s".
    static std::string GetCDStringDay(TimeSpan span);
    // "1d 0h 5m".
    static std::string GetCDStringDayHourMin(TimeSpan span);
    // "2h0m", rounded up.
    static std::string GetCDStringMin(TimeSpan span);
    // "1h2m3s".
    static std::string GetCDStringSecond(TimeSpan span);
    // "1h 1m", "1m 1s", "59s".
    static std::string GetCDStringRemoveZero(int seconds);
    static std::string GetColorStrByStyle(std::string_view text, std::string_view style);

    // Shows the text's own term with its "{0}" and so on filled in.
    template <class... Args>
    static void SetModelText(Ref<Text> text, const Args&... arguments) {
        FillTerm(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
    }

    static void ChangeButtonTextColorInteractable(Ref<Button> button, bool interactable, Color enabled, Color disabled);
    static void ChangeYellowButtonTextColorInteractable(Ref<Button> button, bool interactable);
    static void ChangeGreenButtonTextColorInteractable(Ref<Button> button, bool interactable);
    static void ChangePurpleButtonTextColorInteractable(Ref<Button> button, bool interactable);

    // The answer is true for OK and false for cancel; the close button gives none.
    static void CommonPop(std::string desc, std::string ok, std::string cancel, Callback<bool> onResult,
                          std::string title = {}, Sprite titleSprite = {});
    static void CommonPopSingle(std::string desc, Callback<bool> onResult = {}, std::string title = {},
                                Sprite titleSprite = {});
    static void CommonPopIcon(Sprite icon, std::string desc, std::string ok, std::string cancel,
                              Callback<bool> onResult, std::string title = {}, Sprite titleSprite = {});

    // When the player is short, says so and offers the way to the shop.
    static bool CheckDiamondEnough(int cost);
    static void OnDiamondPop(bool accepted);
    // Neither checks the balance nor saves.
    static void ConfirmDiamondUse(int cost, const Callback<>& then = {});

    static inline Ref<Canvas> RootCanvas;
    // Its blocks-raycasts flag is the one switch for all touches, on pages and in the world.
    static inline Ref<Engine::CanvasGroup> CanvasGroup;
    static inline OrderedMap<std::string, Ref<PellixUIBasePage>> Pages;

private:
    void OnUpdate() override;
    static Ref<PellixUIBasePage> Instantiate(const Template& page);
    static void UpdatePageOrder(PellixUIBasePage& page, bool isTopMost);
    static void Raise(PellixUIBasePage& page);
    static void FillTerm(Ref<Text> text, std::span<const FormatArg> arguments);

    static inline int deltaSortingOrder = 1;
    static inline uint64_t shows = 0;
    static inline bool isClosing = false;
    static inline std::shared_ptr<Pool> popUpBgPool;
};

}  // namespace PellixQuenby
