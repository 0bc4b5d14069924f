/*
 * Looks sprites up by name, loads each on first use and keeps it for good, so that a handle can be
 * a plain pointer to its entry. Loading reads a node of content, or falls back to a single emoji.
 * An entry that refers to other sprites finds them through the same lookup while it is being read,
 * so loading can nest, and a guard stops a sprite that leads back to itself.
 */
#include "engine/ui/sprites/sprite.h"

#include <map>
#include <set>

#include "engine/assets/node_reader.h"
#include "engine/assets/resources.h"
#include "engine/ui/sprites/recipe.h"

namespace Engine {

struct SpriteEntry {
    std::string name;
    std::optional<Shape> shape;
    Recipe recipe;  // A shape has one too, for painting it into other pictures.
};

namespace {

std::vector<std::string> missing;

Recipe RecipeOf(const Shape& shape, Vec2 size) {
    Recipe recipe{size};
    for (const Shape::Layer& layer : shape.layers) {
        // Unequal insets move the middle by half their difference: a lip of 6 under the face
        // raises it by 3 and makes it 6 shorter.
        recipe.layers.push_back({.at = (layer.insetMin - layer.insetMax) / 2.0f,
                                 .size = size - layer.insetMin - layer.insetMax,
                                 .fill = layer.stroke > 0 ? Fill{kClear, kClear} : layer.fill,
                                 .radii = layer.radii,
                                 .stroke = layer.stroke,
                                 .blur = layer.blur,
                                 .strokeColor = Lerp(layer.fill.top, layer.fill.bottom, 0.5f)});
    }
    return recipe;
}

SpriteEntry ReadEntry(const Node& node) {
    if (node.tag == "picture" || node.tag == "poster") return {.recipe = Recipe::Read(node)};

    NodeReader reader(node);
    reader.Take("name");
    SpriteEntry entry;
    if (node.tag == "shape") {
        entry.shape = Shape::Read(reader);
        entry.recipe = RecipeOf(*entry.shape, reader.Get("size", entry.recipe.size));
    } else if (node.tag == "alias") {
        // Copies the whole entry, so an alias has its own identity and does not compare equal to
        // its target.
        entry = *static_cast<const SpriteEntry*>(reader.Require<Sprite>("of").Identity());
    } else {
        node.Fail("a sprite is a <shape>, a <picture>, a <poster> or an <alias>");
    }
    reader.Finish();
    return entry;
}

std::optional<SpriteEntry> Load(std::string_view name) {
    const NodePtr node = Resources::FindNode("sprites/" + std::string(name));
    // A node in content takes precedence over an emoji of the same name.
    if (!node) return FindEmoji(name) ? std::optional(SpriteEntry{.recipe = Recipe::OfEmoji(name)}) : std::nullopt;

    static std::set<const Node*> loading;
    // Holds the nodes that are being read right now. Meeting one again means that reading it has
    // led back to it.
    if (!loading.insert(node.get()).second) node->Fail("this sprite is made of itself");
    // Deletes nothing: it takes the node out of the set on leaving, even if reading throws, so
    // that a later attempt is not mistaken for a cycle.
    const std::unique_ptr<const Node, void (*)(const Node*)> done(node.get(),
                                                                  [](const Node* each) { loading.erase(each); });
    return ReadEntry(*node);
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    // Never freed, so that a handle is good for as long as anything can hold one.
    static auto& entries = *new std::map<std::string, SpriteEntry, std::less<>>;
    if (name.empty()) return {};
    if (const auto found = entries.find(name); found != entries.end()) return Sprite(&found->second);

    std::optional<SpriteEntry> entry = Load(name);
    if (!entry) {
        // Failures are not cached, so the name is looked up again each time, but it is listed
        // once.
        if (std::ranges::find(missing, name) == missing.end()) missing.emplace_back(name);
        return {};
    }
    // Set after loading, which also replaces the name that an alias copied from its target.
    entry->name = name;
    // A map does not move its elements when others are added, so earlier handles stay valid.
    return Sprite(&entries.emplace(name, std::move(*entry)).first->second);
}

const std::vector<std::string>& Sprite::Missing() { return missing; }

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return entry ? entry->name : kNone;
}

Vec2 Sprite::NativeSize() const { return entry ? entry->recipe.size : Vec2(); }

const Shape* Sprite::AsShape() const { return entry && entry->shape ? &*entry->shape : nullptr; }

Bitmap Sprite::Paint(int width, int height) const {
    // An empty handle paints a clear bitmap of the requested size.
    return entry ? entry->recipe.Paint(width, height) : Bitmap(width, height);
}

void Parse(std::string_view text, Sprite& sprite) {
    sprite = Sprite::Find(text);
    if (!sprite && !text.empty()) throw std::invalid_argument("there is no such sprite in content/sprites");
}

}  // namespace Engine
