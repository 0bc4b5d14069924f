/*
 * Expands small pieces of XML against a fixed set of definitions and compares the resulting trees
 * as text. Expand wraps each piece in a resource, and Describe turns the result into one line, so
 * a case is just a pair of strings. Faults are checked by the message of the ContentError, and the
 * node pack by a round trip and by damaged bytes.
 */
#include "engine/assets/expander.h"

#include "engine/assets/node_pack.h"
#include "support/testing.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Two definitions are awkward on purpose: half comes before the gap it is worked out from, and the
// template "loop" uses itself.
constexpr std::string_view kDefinitions = R"(<content>
    <let half="${gap / 2}" gap="20"/>
    <style name="plain" ink="black" size="1"/> <style name="loud" style="plain" ink="red"/>
    <template name="tag" price="5" total="${price * 2}" note="unset">
      <box class="Tag" cost="${total}" note="${note}" ink="grey"><head><slot name="head"><blank/></slot></head><slot/></box>
    </template>
    <template name="sale"><tag price="1"/></template>
    <template name="loop"><use template="loop"/></template>
  </content>)";

std::vector<Expander::Resource> Expand(const std::string& xml) {
    Expander expander;
    expander.AddText("kit.xml", kDefinitions);
    // No line break is put before xml, so line numbers in fault messages count from the start of
    // the case.
    expander.AddText("models/case.xml", "<content><root name='r'>" + xml + "</root></content>");
    return expander.Expand();
}

// Leaves out the given node itself and lists what is below it: a leaf ends in ";" and children
// stand in parentheses, as in "a(b;)".
std::string Describe(const Node& parent) {
    std::string text;
    for (const NodePtr& node : parent.children) {
        text += node->tag;
        for (const auto& [name, value] : node->attributes) text += " " + name + "=" + value;
        text += node->children.empty() ? ";" : "(" + Describe(*node) + ")";
    }
    return text;
}

TEST(Expander, WorksOutTemplatesStylesRepeatsAndExpressions) {
    // half is 20 / 2 = 10, so the first x is 10 + 2 * -3 = 4. pick counts from 0 and wraps, 4 % 3
    // = 1 giving 'q', and the branch not taken may hold an unknown name. In the repeat, i is 0 for
    // p, which drops it. An element's own attribute beats its style, a class is added to the
    // template's, an attribute that comes to "unset" is left out, and a slot's own content shows
    // only when nothing fills it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a x="${half + 2 * -3}px" y="${0.1 * 30}" z="${'n' + 7 % 4}"/>)", "a x=4px y=3 z=n3;"},
        {R"-(<a x="${gap > 5 and not 0 ? pick(4, 'p', 'q', 'r') : nothing}" y="${mix('#000', '#fff', 1)}"/>)-",
         "a x=q y=#ffffff;"},
        {R"(<repeat each="p, q" as="n" index="i"><a if="${i}" x="${n}"/></repeat>)", "a x=q;"},
        {R"(<repeat count="2" from="1"><if test="${i == 1}"><a/></if><else><b/></else></repeat>)", "a;b;"},
        {R"(<a style="loud" size="9"/>)", "a size=9 ink=red;"},
        {R"(<tag/>)", "box class=Tag cost=10 ink=grey(head(blank;))"},
        {R"(<tag price="2" class="Big" ink="blue"><a/><b slot="head"/></tag>)",
         "box class=Tag Big cost=4 ink=blue(head(b;)a;)"},
        {R"(<page use="sale" note="hi"><b slot="head"/></page>)", "page class=Tag cost=2 note=hi ink=grey(head(b;))"},
    };
    for (const auto& [xml, expected] : cases) EXPECT_EQ(Describe(*Expand(xml).at(0).node), expected) << xml;
}

TEST(Expander, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n<a x='${gapp}'/>", "models/case.xml:3: <a>: ${gapp}: unknown name"},
        {"\n<a style='shy'/>", "case.xml:2: <a>: unknown style"},
        {"<use template='nothing'/>", "unknown template"},
        {"<a x='${1 / 0}'/>", "not a number"},
        {"<loop/>", "without end"},
        {"\n<a></b>", "case.xml:2"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Expand(xml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
}

TEST(NodePack, GivesBackWhatWentInAndRefusesDamage) {
    // The accented letter takes more than one byte in UTF-8, so the round trip covers more than
    // plain ASCII.
    const auto resources = Expand("<tag note='é'><a/></tag>");
    std::string bytes = NodePack::Write(resources);
    EXPECT_EQ(Describe(*NodePack(bytes, "pack").Decode("models/r")), Describe(*resources[0].node));
    // One flipped bit in the last byte must be noticed just like a cut-off or an empty pack.
    bytes.back() ^= 1;
    for (const std::string& damaged : {bytes, bytes.substr(0, 20), std::string()})
        EXPECT_THAT([&] { NodePack(damaged, "pack"); }, ThrowsMessage<ContentError>(HasSubstr("pack is damaged")));
}

}  // namespace
