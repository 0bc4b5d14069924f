/*
 * Turns content XML into finished node trees in two phases. AddText parses a file through XmlFile
 * and sorts the children of its root into global definitions, kept unevaluated, and resources;
 * Expand later walks the resources with one Expansion per file. There ExpandAll handles control
 * elements and passes the rest to ExpandElement, which evaluates attributes and branches into
 * repeats, slots or content. ExpandContent may enter Instantiate, which runs ExpandAll on a
 * template's body, while Scope and Call objects on the stack carry names and slot contents down.
 */
#include "engine/assets/expander.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <utility>

#include "engine/assets/expression.h"
#include "engine/assets/files.h"
#include "engine/assets/node_reader.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

using Nodes = std::vector<NodePtr>;

constexpr std::string_view kObjectFolders[] = {"scenes", "cinemas", "pages"};
// Template uses and constants within constants count together; the 101st level fails instead of
// the stack running out.
constexpr int kMaxDepth = 100;

class XmlFile {
public:
    XmlFile(std::string_view name, std::string_view xml) : name(InternFileName(name)), xml(xml) {}

    NodePtr Read() {
        pugi::xml_document document;
        // load_buffer parses a copy, so xml keeps its newlines for LineAt to count.
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) throw ContentError(fmt::format("{}:{}: {}", name, LineAt(result.offset), result.description()));
        return Convert(document.document_element());
    }

private:
    // Offsets only ever rise, so the count goes on from the last one.
    int LineAt(ptrdiff_t offset) {
        for (; counted < std::min(static_cast<size_t>(offset), xml.size()); ++counted) line += xml[counted] == '\n';
        return line;
    }

    NodePtr Convert(pugi::xml_node element) {
        // The line is worked out before the children are converted, which keeps the offsets rising
        // for LineAt.
        const auto node =
            std::make_shared<Node>(Node{element.name(), {}, {}, {}, name, LineAt(element.offset_debug())});
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (node->Find(attribute.name())) node->Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            node->Set(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element)
                node->children.push_back(Convert(child));
            else
                node->text += child.value();
        }
        return node;
    }

    std::string_view name, xml;
    size_t counted = 0;
    int line = 1;
};

std::optional<std::string> TakeOff(Node& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &Attribute::name);
    if (found == node.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    node.attributes.erase(found);
    return value;
}

NodePtr InSlot(const Node& node, std::optional<std::string> slot) {
    const auto copy = std::make_shared<Node>(node);
    TakeOff(*copy, "slot");
    if (slot) copy->Set("slot", std::move(*slot));
    return copy;
}

// Compares names as written in the template, before evaluation, as FillSlot does. An unnamed slot
// has the empty name and matches children without a slot attribute.
bool HasSlot(const Node& node, std::string_view name) {
    if (node.tag == "slot" && node.Get("name") == name) return true;
    return std::ranges::any_of(node.children, [name](const NodePtr& child) { return HasSlot(*child, name); });
}

std::string_view FolderOf(std::string_view file) { return file.substr(0, file.find('/')); }

// An address attribute goes before the name. The name click in sounds/ui.xml becomes sounds/click,
// while town in scenes/a.xml stays town.
std::string AddressOf(const Node& node, std::string_view file) {
    const std::string name(node.Get("address", node.Get("name")));
    if (name.empty()) node.Fail("a resource needs a name");
    return Expander::HoldsObjects(file) ? name : fmt::format("{}/{}", FolderOf(file), name);
}

// One use of a template.
struct Call {
    const Node* definition = nullptr;
    const Call* caller = nullptr;
    Nodes slotted;
};

// The names in force at some place in a file.
struct Scope {
    // Scopes live on the stack and point outwards, so none may outlive the call that made it.
    const Scope* outer = nullptr;
    const Call* call = nullptr;
    std::vector<Attribute> values;

    Scope Inner() const { return {this, call, {}}; }
};

}  // namespace

// One run of the expander. Throughout, `extra` is what the user of a template gave for the template's root element:
// attributes, children, the place to blame for errors, and perhaps a tag. It is none for any other element.
class Expansion {
public:
    explicit Expansion(const Expander& expander) : expander(expander) {}

    // Names from let go into a fresh inner scope: they reach later siblings and what lies below
    // those, and end with this list, even when it is the body of an if.
    void ExpandAll(const Nodes& sources, const Scope& outer, Node* extra, Nodes& output) {
        Scope scope = outer.Inner();
        // True at first, so that an else without an if before it is skipped.
        bool lastTestHeld = true;
        for (const NodePtr& source : sources) {
            if (source->tag == "if" || source->tag == "else") {
                const bool isElse = source->tag == "else";
                lastTestHeld = isElse ? !lastTestHeld : IsTrue(Evaluate(*source, source->Get("test"), scope));
                if (lastTestHeld) ExpandAll(source->children, scope, extra, output);
            } else if (source->tag == "let") {
                for (const auto& [name, text] : source->attributes)
                    scope.values.push_back({name, Evaluate(*source, text, scope)});
            } else if (IsTrue(Evaluate(*source, source->Get("if", "true"), scope))) {
                ExpandElement(*source, scope, extra, output);
            }
        }
    }

private:
    void ExpandElement(const Node& source, const Scope& scope, Node* extra, Nodes& output) {
        Node node{source.tag, {}, {}, Evaluate(source, source.text, scope), source.file, source.line};
        for (const auto& [name, text] : source.attributes)
            if (name != "if") node.attributes.push_back({name, Evaluate(source, text, scope)});
        // Unset attributes must go before the template and styles look, so that a fallback or a
        // style can fill them.
        std::erase_if(node.attributes, [](const Attribute& each) { return each.value == kUnset; });

        // Hidden from the template, then put on everything that the element became, so that each
        // round of a repeat lands in the same slot.
        const std::optional<std::string> slot = TakeOff(node, "slot");
        const size_t first = output.size();
        if (source.tag == "repeat")
            ExpandRepeat(node, source.children, scope, extra, output);
        else if (source.tag == "slot")
            FillSlot(source, scope, output);
        else
            ExpandContent(std::move(node), source.children, scope, extra, output);
        for (size_t i = first; slot && i < output.size(); ++i) output[i] = InSlot(*output[i], slot);
    }

    // With count 3 and from 5, i is 5, 6 and 7. With a list, the name in as holds the item and the
    // one in index the number.
    void ExpandRepeat(const Node& node, const Nodes& body, const Scope& scope, Node* extra, Nodes& output) {
        NodeReader reader(node);
        const bool isList = reader.Has("each");
        const auto items = reader.Get<std::vector<std::string>>("each");
        const int count = isList ? Count(items) : reader.Require<int>("count");
        const int from = reader.Get("from", 0);
        const auto as = reader.Get<std::string>("as", "i"), index = reader.Get<std::string>("index");
        reader.Finish();
        for (int i = 0; i < count; ++i) {
            Scope round = scope.Inner();
            round.values = {{index, std::to_string(from + i)}, {as, isList ? items[i] : std::to_string(from + i)}};
            ExpandAll(body, round, extra, output);
        }
    }

    // Given nodes go in as the caller expanded them, minus the slot attribute, which was meant for
    // this template. The slot's own children serve when nothing matches.
    void FillSlot(const Node& slot, const Scope& scope, Nodes& output) {
        if (!scope.call) slot.Fail("a slot belongs in a template");
        const size_t first = output.size();
        for (const NodePtr& given : scope.call->slotted)
            if (given->Get("slot") == slot.Get("name")) output.push_back(InSlot(*given, std::nullopt));
        if (output.size() == first) ExpandAll(slot.children, scope, nullptr, output);
    }

    // The order decides who wins: styles fill gaps in the element's own attributes, then Merge
    // lets the template's user override both. Children are expanded in this scope before
    // Instantiate, so a slot among them belongs to the template around this element.
    void ExpandContent(Node node, const Nodes& children, const Scope& scope, Node* extra, Nodes& output) {
        std::string keptTag = extra ? extra->tag : "";
        // Has to precede FindTemplate, which takes use off. A button that uses panel passes the
        // tag button to the root of panel; a plain panel element leaves that root its own tag.
        if (keptTag.empty() && node.Find("use")) keptTag = node.tag;
        const Node* definition = FindTemplate(node, scope);
        // A template with a style parameter gets the list itself.
        if (!definition || !definition->Find("style")) ApplyStyles(node);
        ExpandAll(children, scope, nullptr, node.children);
        if (extra) Merge(*extra, node);

        if (definition) {
            node.tag = keptTag;
            return Instantiate(*definition, std::move(node), scope, output);
        }
        if (!keptTag.empty()) node.tag = keptTag;
        // Macro results start from an empty scope, so they see constants but no local names.
        if (const auto macro = expander.macros.find(node.tag); macro != expander.macros.end())
            ExpandAll(macro->second(node), {}, nullptr, output);
        else
            output.push_back(std::make_shared<Node>(std::move(node)));
    }

    // Within a template its own name is a plain tag, so that it can dress up the element of that name.
    const Node* FindTemplate(Node& node, const Scope& scope) const {
        const std::optional<std::string> named = TakeOff(node, node.tag == "use" ? "template" : "use");
        const auto found = expander.templates.find(named.value_or(node.tag));
        if (found == expander.templates.end()) {
            if (named || node.tag == "use") node.Fail(fmt::format("unknown template \"{}\"", named.value_or("")));
            return nullptr;
        }
        // Searches all the callers, since a template's body may use another template that holds
        // its name. A template asked for by use skips this.
        for (const Call* call = scope.call; call && !named; call = call->caller)
            if (call->definition == found->second.get()) return nullptr;
        return found->second.get();
    }

    void Instantiate(const Node& definition, Node given, const Scope& callerScope, Nodes& output) {
        if (++depth > kMaxDepth) definition.Fail("the template uses itself without end");
        Call call{&definition, callerScope.call, {}};
        // There is no outer scope, so the body sees parameters and constants but not the caller's
        // names. The name stays on given and so reaches the root too; a missing one is unset, and
        // an attribute made of it alone disappears.
        Scope scope{nullptr, &call, {{"name", std::string(given.Get("name", kUnset))}}};
        for (const auto& [name, fallback] : definition.attributes) {
            if (name == "name") continue;
            // Taken off to keep parameters from landing on the root. A fallback may use earlier
            // parameters: with w given as 4, ${w * 2} for h gives 8.
            std::optional<std::string> value = TakeOff(given, name);
            scope.values.push_back({name, value ? std::move(*value) : Evaluate(definition, fallback, scope)});
        }
        for (NodePtr& child : std::exchange(given.children, {})) {
            // Components and items without a slot go to the root even if there is an unnamed slot.
            // A child whose slot is not found goes there too, its attribute still on, so that a
            // template used as the root can take it.
            const bool belongsToRoot = (child->tag == "component" || child->tag == "item") && !child->Find("slot");
            const bool isSlotted = !belongsToRoot && HasSlot(definition, child->Get("slot"));
            (isSlotted ? call.slotted : given.children).push_back(std::move(child));
        }
        ExpandAll(definition.children, scope, &given, output);
        --depth;
    }

    static void Merge(Node& extra, Node& root) {
        for (const auto& [name, value] : extra.attributes) {
            // Classes add up, the root's own first: panel and wide give "panel wide".
            const std::string* own = name == "class" ? root.Find(name) : nullptr;
            root.Set(name, own ? *own + " " + value : value);
        }
        // Moved, not copied: of several roots the first one merged gets the children, while
        // attributes and text go to each.
        for (NodePtr& child : std::exchange(extra.children, {})) root.children.push_back(std::move(child));
        if (!extra.text.empty()) root.text = extra.text;
        root.file = extra.file;
        root.line = extra.line;
    }

    void ApplyStyles(Node& node) {
        // Taken off first, so that a style's own style attribute can be copied in and picked up by
        // the recursive call.
        const std::string list = TakeOff(node, "style").value_or("");
        const std::vector<std::string_view> names = SplitList(list, ' ');
        // Present attributes are kept, so the last style wins: for "base big", big sets its
        // attributes and base fills the gaps.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            const auto found = expander.styles.find(*name);
            if (found == expander.styles.end()) node.Fail(fmt::format("unknown style \"{}\"", *name));
            for (const auto& [attribute, text] : found->second->attributes)
                if (attribute != "name" && !node.Find(attribute))
                    node.Set(attribute, Evaluate(*found->second, text, {}));
            ApplyStyles(node);  // the styles that this one builds on
        }
    }

    std::string Evaluate(const Node& where, std::string_view text, const Scope& scope) {
        try {
            return Interpolate(text, [&](std::string_view name) { return ValueOf(name, scope); });
        } catch (const std::invalid_argument& error) {
            where.Fail(fmt::format("{}: {}", text, error.what()));
        }
    }

    std::string ValueOf(std::string_view name, const Scope& innermost) {
        for (const Scope* scope = &innermost; scope; scope = scope->outer)
            for (auto entry = scope->values.rbegin(); entry != scope->values.rend(); ++entry)
                if (entry->name == name) return entry->value;
        // Constants are evaluated at each use, without local names, so the order of definitions
        // does not matter.
        const auto constant = expander.constants.find(name);
        if (constant == expander.constants.end()) throw std::invalid_argument(fmt::format("unknown name \"{}\"", name));
        if (++depth > kMaxDepth) throw std::invalid_argument(fmt::format("\"{}\" is defined by itself", name));
        std::string value = Interpolate(constant->second, [this](std::string_view each) { return ValueOf(each, {}); });
        --depth;
        return value;
    }

    const Expander& expander;
    int depth = 0;
};

void Expander::AddText(std::string_view file, std::string_view xml) {
    const NodePtr root = XmlFile(file, xml).Read();
    if (root->tag != "content") root->Fail("the root element must be <content>");
    const auto resources = std::make_shared<Node>(Node{root->tag, {}, {}, {}, root->file, root->line});
    for (const NodePtr& node : root->children) {
        if (node->tag == "template" || node->tag == "style") {
            const auto [entry, isNew] = (node->tag == "style" ? styles : templates).emplace(node->Get("name"), node);
            if (!isNew) node->Fail(fmt::format("\"{}\" is defined in {} already", entry->first, entry->second->file));
        } else if (node->tag == "let") {
            // A top-level let is global and stored as written; one inside an if counts as a
            // resource and stays local.
            for (const auto& [name, value] : node->attributes)
                if (!constants.emplace(name, value).second) node->Fail(fmt::format("\"{}\" is defined twice", name));
        } else {
            resources->children.push_back(node);
        }
    }
    topLevel.push_back(resources);
}

void Expander::AddFolder(const std::filesystem::path& contentFolder) {
    // generic_string gives the forward slashes that FolderOf looks for. An unreadable file becomes
    // empty text, which pugixml rejects, so it fails instead of being skipped.
    for (const std::filesystem::path& file : Files::List(contentFolder, ".xml"))
        AddText(file.lexically_relative(contentFolder).generic_string(), Files::Read(file).value_or(""));
}

bool Expander::HoldsObjects(std::string_view file) {
    return FolderOf(file) == file || std::ranges::count(kObjectFolders, FolderOf(file)) > 0;
}

std::vector<Expander::Resource> Expander::Expand(std::string_view filePrefix) const {
    std::vector<Resource> resources;
    // Covers one call, so two files clash over an address only if both match the prefix.
    ByName<std::string_view> homes;
    for (const NodePtr& file : topLevel) {
        if (!file->file.starts_with(filePrefix)) continue;
        Nodes nodes;
        Expansion(*this).ExpandAll(file->children, {}, nullptr, nodes);
        for (NodePtr& node : nodes) {
            const auto [home, isNew] = homes.emplace(AddressOf(*node, file->file), file->file);
            if (!isNew) node->Fail(fmt::format("the address \"{}\" is taken in {}", home->first, home->second));
            const auto resource = std::make_shared<Node>(*node);
            TakeOff(*resource, "address");
            resources.push_back({home->first, resource});
        }
    }
    return resources;
}

}  // namespace Engine
