#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct Bitmap;
struct Shape;
struct SpriteEntry;

// A cheap handle to a shape or a picture of content/sprites. Any emoji is the name of a picture too.
class Sprite {
public:
    Sprite() = default;

    // Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    // Every name that Find was asked for in vain.
    static const std::vector<std::string>& Missing();

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    Vec2 NativeSize() const;

    // None for a picture.
    const Shape* AsShape() const;
    Bitmap Paint(int width, int height) const;

    // The same for equal sprites and different for all others.
    const void* Identity() const { return entry; }

private:
    explicit Sprite(const SpriteEntry* entry) : entry(entry) {}

    const SpriteEntry* entry = nullptr;
};

// As an attribute: "" is none, and an unknown name is an error.
void Parse(std::string_view text, Sprite& sprite);

}  // namespace Engine
