#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/namespaces.h"

namespace Pellix {

// Gives the text beside it another outline in English, whose letters bear a heavier one than most scripts.
class FontMatUpdater : public Component {
    void OnCreate() override { GetComponent<Text>()->onLocalize.Add(this, &FontMatUpdater::OnLocalizeChanged); }
    void OnEnable() override { OnLocalizeChanged(); }

    void OnLocalizeChanged() {
        if (LanguageManager::SelectedLanguage() != DefaultLanguage::English) return;
        TextStyle& style = GetComponent<Text>()->EditStyle();
        style.outline = englishOutline;
        style.outlineColor = englishOutlineColor;
    }

    float englishOutline = 0;
    Color englishOutlineColor = kBlack;

    FIELDS(englishOutline, englishOutlineColor);
};

REGISTER_COMPONENT(FontMatUpdater);

}  // namespace Pellix
