/*
 * Turns trees of nodes into meshes. AddNode reads a node's paint and place, then goes down into a
 * group, fetches another model for a part, or calls the primitive that the tag names. The brush is
 * handed down by value, so what a node sets reaches its descendants but not its siblings. Named
 * shares finished meshes by name and colour, while ForElement either asks Named or builds a mesh
 * of its own.
 */
#include "engine/models/models.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/models/palette.h"
#include "engine/models/primitives.h"
#include "engine/scene/registry.h"

namespace Engine::Models {
namespace {

// A group uses one level and a part two, one in AddModel and one in AddGroup. A model that
// contains itself thus fails after 16 nested parts instead of overflowing the stack.
constexpr int kDeepestNesting = 32;

void AddNode(const Node& node, MeshBrush brush, int depth);

NodePtr FindModel(std::string_view name) { return Resources::FindNode("models/" + std::string(name)); }

void ReadPaint(NodeReader& reader, MeshBrush& brush) {
    brush.color = reader.Get("color", Swatch{brush.color}).color;
    // Unlike the colour, which falls back to the inherited one, the top colour is cleared at each
    // node and holds just where it is given.
    brush.topColor.reset();
    if (reader.Has("top")) brush.topColor = reader.Require<Swatch>("top").color;
    reader.Read("alpha", brush.alpha);
    reader.Read("closed", brush.keepsUndersides);
    if (const std::string* glow = reader.Take("glow")) brush.glow = *glow == "night" ? -1 : reader.Get("glow", 0.0f);
}

Mat4 ReadPlace(NodeReader& reader) {
    const bool isYaw = SplitList(reader.GetNode().Get("rot"), ' ').size() == 1;
    // Multiplying by kUp keeps only the y component, so a single number turns the node about the
    // vertical axis. Three numbers are used as they stand.
    const Vec3 degrees = reader.Get<Vec3>("rot") * (isYaw ? kUp : Vec3(1));
    return Compose(reader.Get<Vec3>("at"), FromEuler(degrees), reader.Get("scale", Vec3(1)));
}

// Gives one scale for each copy to be made, the unmirrored one first. "xz" yields four copies.
std::vector<Vec3> ReadMirrors(NodeReader& reader) {
    const auto axes = reader.Get<std::string>("mirror");
    if (axes.empty()) return {Vec3(1)};
    if (axes == "x") return {Vec3(1), {-1, 1, 1}};
    if (axes == "z") return {Vec3(1), {1, 1, -1}};
    if (axes == "xz") return {Vec3(1), {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
    reader.GetNode().Fail("mirror is x, z or xz");
}

void AddGroup(NodeReader& reader, const MeshBrush& brush, int depth) {
    // The children are walked again for each flip, so three children under mirror "x" add six
    // nodes. MeshBrush::Face corrects the winding of the mirrored ones.
    for (const Vec3& flip : ReadMirrors(reader))
        for (const NodePtr& child : reader.GetNode().children)
            AddNode(*child, brush.Moved(Compose({}, {}, flip)), depth + 1);
}

// A colour given from outside wins over the one on the model's root.
void AddModel(const Node& model, MeshBrush brush, bool isRecoloured, int depth) {
    // Kept before ReadPaint overwrites it with the root's own colour.
    const Color given = brush.color;
    NodeReader reader(model);
    reader.Take("name");
    ReadPaint(reader, brush);
    if (isRecoloured) brush.color = given;
    AddGroup(reader, brush.Moved(ReadPlace(reader)), depth);
    reader.Finish();
}

void AddNode(const Node& node, MeshBrush brush, int depth) {
    if (depth > kDeepestNesting) node.Fail("a model cannot be a part of itself");
    NodeReader reader(node);
    ReadPaint(reader, brush);
    // From here on the brush works in the node's own space, for children and primitives alike.
    brush = brush.Moved(ReadPlace(reader));
    if (node.tag == "group") {
        AddGroup(reader, brush, depth);
    } else if (node.tag == "part") {
        const auto name = reader.Require<std::string>("model");
        const NodePtr model = FindModel(name);
        if (!model) node.Fail("there is no model " + name);
        // Only a colour written on the part itself overrides that of the model's root. An
        // inherited one serves as the fallback.
        AddModel(*model, brush, reader.Has("color"), depth + 1);
    } else if (const Primitive primitive = FindPrimitive(node.tag)) {
        primitive(reader, brush);
    } else {
        node.Fail("<" + node.tag + "> is no primitive");
    }
    reader.Finish();
}

void Finish(Mesh& mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.Apply();
}

}  // namespace

MeshPtr Named(std::string_view name, std::string_view color) {
    // Weak, so that a cinema's models go when it does.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<Mesh>> built;
    // The reference stays valid because a std::map does not move its entries. If the build throws,
    // the entry stays empty and the next call tries again. The key is the colour's text, so "red"
    // and "red*1" make two meshes.
    std::weak_ptr<Mesh>& known = built[{std::string(name), std::string(color)}];
    if (MeshPtr mesh = known.lock()) return mesh;

    const NodePtr model = FindModel(name);
    if (!model) throw std::invalid_argument("there is no model " + std::string(name));
    const auto mesh = std::make_shared<Mesh>(std::string(name));
    const Color given = color.empty() ? kWhite : ParseAs<Swatch>(color).color;
    // White is merely the fallback when no colour is given, since the model then counts as not
    // recoloured.
    AddModel(*model, {.mesh = mesh.get(), .color = given}, !color.empty(), 0);
    Finish(*mesh);
    known = mesh;
    return mesh;
}

MeshPtr ForElement(Element& element) {
    const Node& node = element.GetNode();
    const auto color = element.Get<std::string>("color");
    // Named knows nothing of the element, so its error is raised again on the node that asked for
    // the model.
    try {
        if (element.Has("model")) return Named(element.Require<std::string>("model"), color);
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }

    element.KeepChildren();
    const auto mesh = std::make_shared<Mesh>(element.Object().Name());
    MeshBrush brush{.mesh = mesh.get()};
    ReadPaint(element, brush);
    // These two tags are passed over; another tag that AddNode does not know makes the build fail.
    for (const NodePtr& child : node.children)
        if (child->tag != "component" && child->tag != "item") AddNode(*child, brush, 0);
    Finish(*mesh);
    return mesh;
}

// The node's own colour wins here, and the brush's serves when it has none. The node's place
// applies to the children too.
void AddChildren(const Node& node, MeshBrush brush) { AddModel(node, brush, false, 0); }

}  // namespace Engine::Models
