/*
 * Turns each listed term into a static function that looks its translation up on each call and
 * keeps no copy. A mistyped term in calling code therefore fails to compile.
 */
#pragma once

#include "engine/localisation/localisation.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// The terms that code uses most, each as a function of its own name.
struct ScriptLocalization {
// The name serves as both function and key: TERM(Info_Title) defines Info_Title(), which
// translates "Info_Title". Renaming an entry changes the key it looks up, so odd spellings such as
// "Seting" have to match the key. Unlike Loc::GetText, this adds no warning for an empty text.
#define TERM(name) \
    static const std::string& name() { return Localisation::Translate(#name); }
    TERM(Common_Att_Fee)
    TERM(Common_Button_Cancel)
    TERM(Common_Button_Completed)
    TERM(Common_Button_Confirm)
    TERM(Common_Button_Receive)
    TERM(Common_Button_Up)
    TERM(Common_Tips_NoDiamonds)
    TERM(Common_Tips_PurchaseSuccessfully)
    TERM(Common_Title_Confirm)
    TERM(Construct_Button_Construct)
    TERM(Info_Title)
    TERM(Login_Txt_Succeeded)
    TERM(Map_State_Expect)
    TERM(Movie_Text_IsClear)
    TERM(Movie_Text_IsSetAll)
    TERM(RedemptionCode_Txt_Fail1)
    TERM(RedemptionCode_Txt_Fail2)
    TERM(RedemptionCode_Txt_Fail3)
    TERM(RedemptionCode_Txt_Fail4)
    TERM(Save_Text_NewData_Desc)
    TERM(Save_Text_UseCloud_Desc)
    TERM(Save_Txt_Failed1)
    TERM(Save_Txt_Failed2)
    TERM(Save_Txt_Succeeded)
    TERM(SeasonPass_Max)
    TERM(Seting_txt_Recover_Fail)
    TERM(Seting_txt_Recover_Succeed)
    TERM(Setting_Txt_Exit)
    TERM(Setting_Txt_SaveAndroid)
    TERM(Shop_Vip_Button_Obtain)
    TERM(SignIn_Txt_OnLine_Des2)
    TERM(Task_Txt_TaskCD)
    TERM(Task_Txt_TaskComplete)
#undef TERM
};

}  // namespace PellixQuenby
