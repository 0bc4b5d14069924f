#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/namespaces.h"

namespace Engine {
class GameObject;
}

// Immediate-mode widgets for the debug console: say each frame what should be there, and it is.
// They are ordinary UI objects, kept from one frame to the next; their looks are in content/pages/debug.xml.
namespace PellixQuenby::DebugGui {

void Label(std::string_view text, Color color = kWhite);
// Both answer true once for each tap. An entry is a line of a list, and shows whether it is the chosen one.
bool Button(std::string_view text, Color tint = kWhite);
bool Entry(std::string_view text, Color color, bool isSelected);
void Space(float height);

// While it lives, widgets go into that object. Outside any, they do nothing.
class Area {
public:
    explicit Area(Ref<GameObject> container);
    Area(const Area&) = delete;
    ~Area();
};

// Its widgets stand side by side.
struct Row : Area {
    Row();
};

// Its widgets scroll. Boxes divide the height that is left by their shares.
struct ScrollBox : Area {
    explicit ScrollBox(float share = 1);
};

}  // namespace PellixQuenby::DebugGui
