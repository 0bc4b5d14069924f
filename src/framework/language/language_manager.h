#pragma once

#include <string_view>

#include "framework/language/default_language.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Chooses the language at start-up, and remembers the player's choice.
class LanguageManager {
public:
    static void Init();

    static DefaultLanguage SelectedLanguage();
    static void SetSelectedLanguage(DefaultLanguage language);

    static void ChangeLanguageTo(DefaultLanguage language);
    // By the localisation's own name, such as "Chinese (Simplified)". This form stores nothing.
    static void ChangeLanguageTo(std::string_view name);

private:
    static void RegisterGMHelper();
};

}  // namespace PellixQuenby
