/*
 * Holds what pages look like and which templates they are made from, in one shared settings
 * object. The upper members are values named in FIELDS, and the lookup methods search them or the
 * sprite atlas to give callers an icon, a name or a text tag. The Template members below are fixed
 * in code, each built from its own name. Lookups do not change the object, and a failed one gives
 * null, -1 or an empty or fallback value.
 */
#pragma once

#include <string>
#include <vector>

#include "data/save/record_enums.h"
#include "engine/core/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// How pages show one figure of a facility.
struct FacilityPropertyData {
    // The key of the row. The search stops at the first match, so a second row with the same type
    // is never reached.
    FacilityDataType facilityDataType{};
    // May be left unset; GetFacilityPropertyIcon then warns and returns an empty sprite.
    Sprite Icon;
    // An identifier for the name, returned as it stands and not translated here.
    std::string NameIDT;
    // The name of a sprite to place inside text, separate from Icon, which is a sprite itself. One
    // can be set without the other.
    std::string RichTextIcon;
    FIELDS(facilityDataType, Icon, NameIDT, RichTextIcon);
};

// The pages, and the colours and sprites that code chooses between, from content/settings/ui_config.xml.
class UIConfig : public ScriptableObjectSingleton<UIConfig> {
public:
    // Null when no row has this type, and without a warning, unlike the three getters below. The
    // pointer leads into facilityPropertyDatas and lasts only while that list is unchanged.
    const FacilityPropertyData* GetFacilityPropertyData(FacilityDataType type) const;
    Sprite GetFacilityPropertyIcon(FacilityDataType type) const;
    // Empty, with a warning in the log, when the row or its identifier is missing.
    std::string GetFacilityPropertyNameIDT(FacilityDataType type) const;
    // The spacing is appended after the tag exactly as given, so an empty one puts the icon right
    // against the next text.
    std::string GetFacilityPropertyRichTextIcon(FacilityDataType type, bool tint, std::string_view spacing) const;
    // All sprites share one atlas: 0, or -1 for an unknown name.
    int GetSpriteAtlasIndex(std::string_view name) const;
    // Gives an empty sprite for an empty name and for an unknown one, but only the unknown one is
    // logged.
    Sprite GetSpriteByName(std::string_view name) const;
    // Ends with two spaces, so the text that follows needs none of its own. The name is not
    // checked against the atlas.
    std::string GetRichTextIconByName(std::string_view name, bool tint) const;
    // Takes a CollectBuffType's number, as the tables hold it.
    Sprite GetBuffEffectSprite(int buffType) const;

    // Searched from the front on each lookup; the order matters only between rows of the same
    // type.
    std::vector<FacilityPropertyData> facilityPropertyDatas;
    // These have no values of their own here, unlike the text colours below, so they depend on the
    // settings file.
    Color diamondColor, cashColor, KeyColorSilvery, KeyColorPurple, KeyColorGold;
    // Components are red, green, blue and alpha, from 0 to 1. The values here stand unless the
    // settings file replaces them.
    Color textNormalColor{1, 1, 1, 1};
    Color textWarningColor{1, 0, 0, 1};
    Color textEnableColor{1, 1, 1, 1};
    Color textDisableColor{0.87f, 0.87f, 0.87f, 1};
    // Divide a byte colour by 255 to get such components: 126, 42 and 6 give about 0.494, 0.1647
    // and 0.0235.
    Color textShopEnableColor{0.494f, 0.1647f, 0.0235f, 1};
    Color textShopDisableColor{0.47843f, 0.5137f, 0.494f, 1};
    Color underTitleTextColor, notTitleColor;
    // One sprite for the disabled look serves beside the four enabled colours.
    Sprite btnImageEnableYellow, btnImageEnableGreen, btnImageEnableBlue, btnImageEnablePurple, btnImageDisable;
    float btnPressMaskAlpha = 0.5f;
    // Held by name, not as a material, so a misspelling is not caught when the code is built.
    std::string FacilityHighlightMaterial;
    Color FacilityHighlightWhite;
    // The lower alpha first, then the higher: from 0.39 to 0.75, a span of 0.36.
    Vec2 FacilityAlphaRangeWhite{0.39f, 0.75f};
    float FacilityAlphaDurationWhite = 0.7f;
    // The four that GetBuffEffectSprite chooses between. An unset one is returned as it is,
    // without a warning.
    Sprite spriteIconCash, spriteIconCustomer, spriteIconTime, spriteIconEfficiency;
    // A colour or sprite added above must be named here too. The templates below are not listed,
    // as their names come from their initializers.
    FIELDS(facilityPropertyDatas, diamondColor, cashColor, KeyColorSilvery, KeyColorPurple, KeyColorGold,
           textNormalColor, textWarningColor, textEnableColor, textDisableColor, textShopEnableColor,
           textShopDisableColor, underTitleTextColor, notTitleColor, btnImageEnableYellow, btnImageEnableGreen,
           btnImageEnableBlue, btnImageEnablePurple, btnImageDisable, btnPressMaskAlpha, FacilityHighlightMaterial,
           FacilityHighlightWhite, FacilityAlphaRangeWhite, FacilityAlphaDurationWhite, spriteIconCash,
           spriteIconCustomer, spriteIconTime, spriteIconEfficiency);

    // Each page is the template of its own name under content/pages.

    // The start and the main screen.
    Template MainPage{"MainPage"};
    // The string is not tied to the member by the language, so renaming a page means changing
    // both, along with its template in the content.
    Template MainInfoBarPage{"MainInfoBarPage"};
    Template CommonPop{"CommonPop"};
    Template LevelSwitchLoadingPage{"LevelSwitchLoadingPage"};
    Template GameLoadingPage{"GameLoadingPage"};

    // Building and managing.
    Template FacilityRefitPage{"FacilityRefitPage"};
    Template DistrictBuildPage{"DistrictBuildPage"};
    Template MovieListPage{"MovieListPage"};
    Template MovieInfoPage{"MovieInfoPage"};
    Template MovieChangeElitePage{"MovieChangeElitePage"};
    Template MovieInfoDescPage{"MovieInfoDescPage"};
    Template ScreeningRoomInfoPage{"ScreeningRoomInfoPage"};
    Template MovieSchedulePage{"MovieSchedulePage"};
    Template StatisticsPage{"StatisticsPage"};
    Template GoldCoinBuildPage{"GoldCoinBuildPage"};
    Template GoldCoinUpgradePage{"GoldCoinUpgradePage"};

    // Settings and the account.
    Template SettingsPage{"SettingsPage"};
    Template LanguagePage{"LanguagePage"};
    // The ending is part of the template's name: Pop, Page, Tip and Dialog all occur, and none can
    // be swapped or dropped.
    Template ChangeNamePop{"ChangeNamePop"};
    Template CdKeyPage{"CdKeyPage"};

    // Offline earnings and offers.
    Template OffLinePage{"OffLinePage"};
    Template ExCustomerPage{"ExCustomerPage"};
    Template ExCashPage{"ExCashPage"};
    Template CashDiscountPage{"CashDiscountPage"};
    Template ExGachaBoxPage{"ExGachaBoxPage"};
    Template ProfitPage{"ProfitPage"};
    Template QuickPage{"QuickPage"};
    Template SuperAccelerationPage{"SuperAccelerationPage"};

    // The store.
    Template ShopPage{"ShopPage"};
    Template ShopFreeBoxAffirmPop{"ShopFreeBoxAffirmPop"};
    Template ShopOpenBoxPage{"ShopOpenBoxPage"};
    Template FundPage{"FundPage"};
    Template DiamondBuyPop{"DiamondBuyPop"};
    Template CashBuyPop{"CashBuyPop"};

    // Tasks, the season pass, the collection and signing in.
    Template TaskPage{"TaskPage"};
    Template TaskPopDialog{"TaskPopDialog"};
    Template DiamondCostPage{"DiamondCostPage"};
    Template RatePage{"RatePage"};
    Template SeasonPassPage{"SeasonPassPage"};
    Template SeasonPassBuyTip{"SeasonPassBuyTip"};
    Template SeasonPassBuyPage{"SeasonPassBuyPage"};
    Template CollectPage{"CollectPage"};
    Template CollectOpenBoxPage{"CollectOpenBoxPage"};
    Template CollectMovieInfoPage{"CollectMovieInfoPage"};
    Template CollectMovieSortPage{"CollectMovieSortPage"};
    Template SignInPage{"SignInPage"};

    // Information, movie tasks and events.
    Template InfoPage{"InfoPage"};
    Template InfoSPlusPage{"InfoSPlusPage"};
    Template LongInfoPage{"LongInfoPage"};
    Template SingleFacilityUpgradePage{"SingleFacilityUpgradePage"};
    Template DailypackGoldCoinPage{"DailypackGoldCoinPage"};
    Template FundBuyPop{"FundBuyPop"};
    Template AutoCollectStarPage{"AutoCollectStarPage"};
    Template DiyMoviePackPage{"DiyMoviePackPage"};
    Template DiyMovieSelectPage{"DiyMovieSelectPage"};
    Template DiyMovieSortPage{"DiyMovieSortPage"};
    Template MovieTaskPage{"MovieTaskPage"};
    Template MovieTaskSelectPage{"MovieTaskSelectPage"};
    Template MovieTaskRefreshPop{"MovieTaskRefreshPop"};
    Template RedeemCodeRewardPage{"RedeemCodeRewardPage"};
    Template CloudSaveChoosePage{"CloudSaveChoosePage"};
    Template ChangeIconPage{"ChangeIconPage"};
    Template ATTPop{"ATTPop"};
    Template ActivityPage{"ActivityPage"};
    Template RankPage{"RankPage"};
    Template RankRewardPage{"RankRewardPage"};
    Template RankInfoPage{"RankInfoPage"};

    // Gift packs.
    Template PopupBeginnerPack{"PopupBeginnerPack"};
    // The Beginner, Business, Rich and Royal names are the default ids in
    // PellixStoreConfig::mainPageGiftIapIdList with Popup in front. The Lucky packs are not in
    // that default list.
    Template PopupBusinessPack{"PopupBusinessPack"};
    Template PopupLuckyCashPack{"PopupLuckyCashPack"};
    Template PopupLuckyGemPack{"PopupLuckyGemPack"};
    Template PopupLuckyKeyPack{"PopupLuckyKeyPack"};
    Template PopupLuckyMoviesPack{"PopupLuckyMoviesPack"};
    Template PopupRichPack{"PopupRichPack"};
    Template PopupRoyalPack{"PopupRoyalPack"};

    // Further pages.
    Template BuildingWorkerPage{"BuildingWorkerPage"};
    Template OfficePage{"OfficePage"};
    Template SeasonPassPageUnlockRequire{"SeasonPassPageUnlockRequire"};
    Template TripleReward{"TripleReward"};
    Template TripleCashPage{"TripleCashPage"};
    Template MovieTaskResolveFragmentation{"MovieTaskResolveFragmentation"};
    Template ProbabilityInfoPop{"ProbabilityInfoPop"};
    // The Pellix prefix belongs to the template's name as well, so the content must carry it.
    Template PellixSwitchLevel{"PellixSwitchLevel"};
    Template PellixStatisticsRewardPage{"PellixStatisticsRewardPage"};
    Template PellixMovieScheduleDescription{"PellixMovieScheduleDescription"};
    Template PellixMovieTaskDescription{"PellixMovieTaskDescription"};
};

}  // namespace PellixQuenby
