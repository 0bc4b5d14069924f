// The tags that pages are written in; docs/ui.md lists their attributes.

#include "engine/assets/node.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

bool HasAny(const Element& element, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return element.Has(name); });
}

void ReadSize(Element& element, Placement& placement) {
    element.Read("width", placement.size[kHorizontal]);
    element.Read("height", placement.size[kVertical]);
    // Read last, so that it wins over the height that a style gives.
    if (const std::string* both = element.Take("size")) {
        // One length serves as both first and last part: "64" gives 64 by 64, and "fill 80" fills
        // the width at height 80. An empty list makes at(0) throw std::out_of_range, which is a
        // std::logic_error and so ends in the same message.
        const std::vector<std::string_view> parts = SplitList(*both, ' ');
        try {
            placement.size = {ParseAs<Length>(parts.at(0)), ParseAs<Length>(parts.back())};
        } catch (const std::logic_error&) {
            element.GetNode().Fail("size must be one length or two, as in \"64\" or \"fill 80\"");
        }
    }
    element.Read("minWidth", placement.minSize.x);
    element.Read("minHeight", placement.minSize.y);
    element.Read("maxWidth", placement.maxSize.x);
    element.Read("maxHeight", placement.maxSize.y);
    element.Read("flex", placement.flex);
    element.Read("aspect", placement.aspect);
}

void ReadPlacement(Element& element, const Placement& defaults) {
    RectTransform& rect = element.Add<RectTransform>();
    // Copies the defaults into the component and then edits them in place, so an attribute that is
    // absent leaves the tag's default standing.
    Placement& placement = rect.EditPlacement() = defaults;
    ReadSize(element, placement);
    element.Read("margin", placement.margin);
    element.Read("anchor", placement.anchor);
    // The pivot also becomes the anchor's alignment, so the anchor has to be read first. Without
    // an anchor only the pivot changes.
    if (element.Read("pivot", placement.pivot) && placement.anchor) placement.anchor->alignment = placement.pivot;
    if (Vec2 offset; element.Read("at", offset)) rect.SetAnchoredPosition(offset);
}

void ReadGroups(Element& element) {
    if (HasAny(element, {"alpha", "grey", "blocksRaycasts"})) element.Add<CanvasGroup>();
    if (element.Get<bool>("clip")) element.Add<RectMask>();
    // An order makes the element a canvas of its own. As Visit resets the clip at such a canvas,
    // the element also escapes the masks above it.
    if (int order = 0; element.Read("order", order)) {
        Canvas& canvas = element.Add<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
    }
}

void ReadFlow(Element& element, FlowRules rules) {
    // A stack gets a LayoutGroup only if one of these three is given; a gap or justify alone does
    // not bring one. Rows, columns and grids get theirs without any attribute.
    if (rules.flow == Flow::Stack && !HasAny(element, {"flow", "padding", "align"})) return;
    element.Read("flow", rules.flow);
    element.Read("align", rules.align);
    element.Read("justify", rules.justify);
    element.Read("padding", rules.padding);
    element.Read("gap", rules.gap);
    if (element.Read("columns", rules.columns) && rules.columns < 1) element.GetNode().Fail("a grid needs a column");
    element.Add<LayoutGroup>().EditRules() = rules;
}

void ReadGraphic(Element& element, Graphic& graphic, bool catchesInput) {
    graphic.SetColor(element.Get("color", kWhite));
    graphic.SetRaycastTarget(element.Get("raycast", catchesInput));
    // Reach counts outwards and padding inwards, hence the sign: a reach of 8 on each side becomes
    // a padding of -8.
    if (Edges reach; element.Read("reach", reach)) graphic.SetRaycastPadding(-Vec4(reach.min, reach.max));
}

void ReadImage(Element& element, bool catchesInput) {
    Image& image = element.Add<Image>();
    ReadGraphic(element, image, catchesInput);
    // A sprite wins over the shape that a style gave.
    const Shape shape = Shape::Read(element);
    // With neither a sprite nor any of these three, no picture or shape is set here. That is the
    // case of a box that asks only for "raycast".
    if (Sprite sprite; element.Read("sprite", sprite))
        image.SetSprite(sprite);
    else if (HasAny(element, {"fill", "stroke", "color"}))
        image.SetShape(shape);
    element.Read("radius", image.pictureRadii);
    element.Read("fit", image.fit);
    element.Read("fillFrom", image.fillFrom);
    image.SetFillAmount(element.Get("fillAmount", 1.0f));
    image.SetOutset(element.Get("outset", 0.0f));
    image.SetShine(element.Get<bool>("shine"));
}

// What every container takes: a place, a flow for its children, and a background if it asks for one.
void BuildBox(Element& element, const FlowRules& rules, const Placement& placement = {}) {
    ReadPlacement(element, placement);
    ReadGroups(element);
    ReadFlow(element, rules);
    // "color" is not in this list, so it tints a background but does not create one. A background
    // catches input unless "raycast" says otherwise.
    if (HasAny(element, {"sprite", "fill", "stroke", "raycast"})) ReadImage(element, true);
}

void BuildPanel(Element& element) { BuildBox(element, {}); }
// The flow passed here is only a starting value, which a "flow" attribute on the element replaces.
void BuildRow(Element& element) { BuildBox(element, {.flow = Flow::Row}); }
void BuildColumn(Element& element) { BuildBox(element, {.flow = Flow::Column}); }
void BuildGrid(Element& element) { BuildBox(element, {.flow = Flow::Grid}); }
void BuildSpacer(Element& element) {
    // A spacer without a size takes a share of the free space; one with a size keeps to it. An
    // explicit "flex" is read later and overrides either.
    ReadPlacement(element, {.flex = HasAny(element, {"size", "width", "height"}) ? 0.0f : 1.0f});
}

void BuildCanvas(Element& element) {
    element.Add<Canvas>();
    // A canvas fills its parent unless the element gives its own anchor.
    BuildBox(element, {}, {.anchor = ParseAs<Anchor>("fill")});
}

void BuildPage(Element& element) {
    element.Add<CanvasGroup>();
    BuildCanvas(element);
}

void BuildPicture(Element& element, bool catchesInput, const Placement& placement) {
    ReadPlacement(element, placement);
    ReadGroups(element);
    ReadFlow(element, {});
    ReadImage(element, catchesInput);
}

void BuildImage(Element& element) { BuildPicture(element, true, {}); }

void BuildIcon(Element& element) {
    constexpr float kDefaultSize = 48;
    // Each side has its own default, so an icon with only a width of 64 becomes 64 by 48. Unlike
    // an image, it lets input through unless told otherwise.
    BuildPicture(element, false, {.size = {Length::Of(kDefaultSize), Length::Of(kDefaultSize)}});
}

void BuildPattern(Element& element) {
    ReadPlacement(element, {});
    ReadGroups(element);
    RawImage& image = element.Add<RawImage>();
    ReadGraphic(element, image, false);
    // The sprite is required here, as a pattern has no shape to fall back on.
    image.SetSprite(element.Require<Sprite>("sprite"));
}

void BuildParticles(Element& element) {
    ReadPlacement(element, {.anchor = Anchor{}});
    ReadGroups(element);
    ReadGraphic(element, element.Add<UiParticles>(), false);
}

void ReadText(Element& element, Text& text) {
    TextStyle& style = text.EditStyle();
    element.Read("font", style.typeface);
    element.Read("fontSize", style.fontSize);
    element.Read("minFontSize", style.minFontSize);
    element.Read("lines", style.maxLines);
    element.Read("rich", style.richText);
    element.Read("breakWords", style.breaksWords);
    element.Read("outline", style.outline);
    element.Read("outlineColor", style.outlineColor);
    element.Read("textShadow", style.shadow);
    element.Read("textShadowColor", style.shadowColor);
    // Parsed as a whole anchor, of which only the alignment is kept.
    if (Anchor side; element.Read("textAlign", side)) style.alignment = side.alignment;
    // The text attribute wins over the words written inside the tag. An empty term counts as none
    // and leaves that text in place.
    text.SetText(element.Get("text", element.GetNode().text));
    if (const auto term = element.Get<std::string>("term"); !term.empty()) text.SetTerm(term);
}

void BuildText(Element& element) {
    ReadPlacement(element, {});
    ReadGroups(element);
    Text& text = element.Add<Text>();
    ReadGraphic(element, text, false);
    // The theme's ink, unless it says otherwise.
    if (!element.Has("color")) text.SetColor(element.Get("textColor", Color::FromRgb(0x3a2c74)));
    // Takes the attribute even when "color" has won and nothing above read it, so that it is not
    // left over on the element.
    element.Take("textColor");
    ReadText(element, text);
}

template <class Base>
bool NamesSubclassOf(const Element& element) {
    // Creates a throwaway component for each name until one matches, so the constructors of
    // registered components run here too and must bear it. Names that are not registered, or that
    // cannot be created, are passed over, so other classes can stand in the same list. Base itself
    // also counts as a match.
    return std::ranges::any_of(SplitList(element.GetNode().Get("class"), ' '), [](std::string_view name) {
        const ComponentType* type = Registry::FindComponent(name);
        return type && type->create && dynamic_cast<Base*>(type->create().get());
    });
}

// A control is hit anywhere in its rectangle, background or not. A subclass named by `class` stands in for it.
template <class Control>
void BuildControl(Element& element, const FlowRules& rules) {
    ReadPlacement(element, {});
    ReadGroups(element);
    ReadFlow(element, rules);
    ReadImage(element, true);
    // Adding the plain control beside a named subclass would leave two on one object, of which
    // Parts sees only the first.
    if (!NamesSubclassOf<Control>(element)) element.Add<Control>();
}

// A button with a term or a text gets a first child "text" that shows it.
void AddLabel(Element& element) {
    // Without a label nothing would read the text attributes, so they are taken here and dropped.
    // A shared style can then set them on buttons that have no words.
    if (!HasAny(element, {"term", "text"})) {
        for (const auto* styled :
             {"font", "fontSize", "lines", "textColor", "textShadow", "textShadowColor", "outline", "outlineColor"})
            element.Take(styled);
        return;
    }
    const Ref<GameObject> label = GameObject::Create("text", &element.Object());
    label->AddComponent<RectTransform>();
    Text& text = *label->AddComponent<Text>();
    // "color" already tints the button's own image, so the label listens to "textColor" alone, and
    // is white by default where a text element is dark.
    text.SetColor(element.Get("textColor", kWhite));
    ReadText(element, text);
}

void BuildButton(Element& element) {
    BuildControl<Button>(element, {.flow = Flow::Row, .justify = Justify::Center});
    AddLabel(element);
    // Waits until the element is built, because a subclass named by "class" is not added by this
    // builder and the query must find it.
    element.Then([](Element& built) {
        const auto call = built.Get<std::string>("onClick");
        if (!ClickBinding::Bind(*built.Object().Query<Button>(), call))
            built.GetNode().Fail("nothing above this button has a REGISTER_HANDLER for '" + call + "'");
    });
}

void BuildToggle(Element& element) { BuildControl<Toggle>(element, {}); }
void BuildSlider(Element& element) { BuildControl<Slider>(element, {}); }
void BuildDropdown(Element& element) { BuildControl<Dropdown>(element, {.flow = Flow::Row}); }
void BuildInput(Element& element) { BuildControl<InputField>(element, {.flow = Flow::Row}); }

template <class View>
void BuildViewport(Element& element) {
    // No flow is read for a viewport, as the view is given its content separately. The image makes
    // the whole rectangle catch input, and the mask cuts the content to it.
    ReadPlacement(element, {});
    ReadGroups(element);
    ReadImage(element, true);
    element.Add<RectMask>();
    element.Add<View>();
}

void BuildScroll(Element& element) {
    BuildViewport<ScrollView>(element);
    // The children do not exist yet when the builder runs, so the content is looked up once the
    // element is built. No child at all, and a first child without a RectTransform, both give null
    // and the same message.
    element.Then([](Element& built) {
        const GameObject& object = built.Object();
        const Ref<RectTransform> content =
            object.ChildCount() > 0 ? object.Child(0)->GetComponent<RectTransform>() : nullptr;
        if (!content) built.GetNode().Fail("a <scroll> needs its content, a row or a column, as its first child");
        object.Query<ScrollView>()->SetContent(content);
    });
}

void BuildList(Element& element) {
    BuildViewport<RecyclingList>(element);
    // A list makes its own content object, so unlike a scroll it needs no child in the page. The
    // callback captures the reference by value, since this local is gone by the time it runs.
    const Ref<RectTransform> content = GameObject::Create("cells", &element.Object())->AddComponent<RectTransform>();
    element.Then([content](Element& built) { built.Object().Query<RecyclingList>()->SetContent(content); });
}

}  // namespace

// The builders are local to this file, so these lines are what ties them to tags; a new builder
// needs its own line here.
REGISTER_ELEMENT("canvas", BuildCanvas);
REGISTER_ELEMENT("page", BuildPage);
REGISTER_ELEMENT("panel", BuildPanel);
REGISTER_ELEMENT("row", BuildRow);
REGISTER_ELEMENT("column", BuildColumn);
REGISTER_ELEMENT("grid", BuildGrid);
REGISTER_ELEMENT("spacer", BuildSpacer);
REGISTER_ELEMENT("image", BuildImage);
REGISTER_ELEMENT("icon", BuildIcon);
REGISTER_ELEMENT("pattern", BuildPattern);
REGISTER_ELEMENT("text", BuildText);
REGISTER_ELEMENT("ui-particles", BuildParticles);
REGISTER_ELEMENT("button", BuildButton);
REGISTER_ELEMENT("toggle", BuildToggle);
REGISTER_ELEMENT("slider", BuildSlider);
REGISTER_ELEMENT("dropdown", BuildDropdown);
REGISTER_ELEMENT("input", BuildInput);
REGISTER_ELEMENT("scroll", BuildScroll);
REGISTER_ELEMENT("list", BuildList);

}  // namespace Engine
