#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "framework/namespaces.h"

// A pulsing, see-through copy of a building, for when it is selected or its upgrade is previewed.
namespace Pellix::PellixModelHighlightPreview {

// The copy is made once for each key and kept until Resets, whatever becomes of the target.
void Show(const std::string& key, const GameObject& previewTarget, bool isHideLast = true);
void Hide();
void HideAll();
void Resets();

}  // namespace Pellix::PellixModelHighlightPreview
