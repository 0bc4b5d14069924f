/*
 * Covers the life of scene objects: the order of their handlers, their place in the tree, building
 * them from XML, copying templates, and loading and unloading scenes. Witness writes each handler
 * call into a shared list, which the tests compare as text. Counter and Kiosk carry fields of
 * various kinds to be filled from content. Several tests move objects in a tree and read world
 * positions between the moves, because matrices are brought up to date only when read and a stale
 * one would otherwise go unseen.
 */
#include <random>

#include "engine/scene/loop.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "support/testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> events;
// Hands over the list and leaves it empty, so the next check sees just the calls made since this
// one.
std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

class Witness : public Component {
public:
    std::function<void()> onUpdate;

private:
    void Note(const char* what) const { events.push_back(Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    void OnUpdate() override {
        Note("update");
        // Runs after the note, so an update whose handler throws is still on the list.
        if (onUpdate) onUpdate();
    }
};
REGISTER_COMPONENT(Witness);

class Counter : public Component {
public:
    int price = 0;
    FIELDS(price);
};
REGISTER_COMPONENT(Counter);

// Also takes the price field of its base, although its own FIELDS does not repeat it.
class Kiosk : public Counter {
public:
    // Filled from an item element whose "of" names the list, one entry for each item.
    struct Stop {
        float wait = 0;
        Ref<GameObject> place;
        FIELDS(wait, place);
    };
    // Found by the name of the field, at any depth below the kiosk. A node without a clerk, or
    // whose clerk has no Witness, is refused.
    Ref<Witness> clerk;
    // May stay empty when the content has no node of that name, which a plain Ref may not.
    OptionalRef<Witness> manager;
    // Takes the children of the node "shelves" in their order, so index 1 is b.
    std::vector<Ref<GameObject>> shelves;
    std::vector<Stop> stops;
    // Copies the node "cup", which is switched off in the content and serves as a pattern.
    Template cup;
    FIELDS(clerk, manager, shelves, stops, cup);
};
REGISTER_COMPONENT(Kiosk);

constexpr std::string_view kKiosk = R"(
    <node name="kiosk" class="Kiosk" price="7">
      <item of="stops" wait="1.5" place="shelves/b"/>
      <node name="booth"><node name="clerk" class="Witness"/></node>
      <node name="shelves"><node name="a"/><node name="b"/></node>
      <node name="cup" active="false" class="Counter" price="2"/>
    </node>)";

TEST(Scene, HandlersFollowAnObjectThroughItsLife) {
    const auto root = Build(R"(<node name="a" class="Witness" active="false"><node name="b" class="Witness"/></node>)");
    RunFrames();
    // Nothing is called on objects that have never been active, not even create.
    EXPECT_THAT(TakeEvents(), ElementsAre());

    root->SetActive(true);
    // Create and enable come at once, object by object from the parent down; start waits for the
    // next frame.
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable", "b create", "b enable"));
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a start", "b start", "a update", "b update"));

    root->SetActive(false);
    root->SetActive(true);
    // Switching off and on again repeats neither create nor, later, start.
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    const Ref<Witness> child = root->Child(0)->GetComponent<Witness>();
    root->Destroy();
    // Destroy only marks the object: its references hold and it still gets its update in the
    // coming frame, and only then is it taken apart.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), EmptyRefError);
}

TEST(Scene, AFrameSurvivesHandlersThatThrowOrSwitchOthersOff) {
    // The logged error names both the component and the object.
    ExpectError("jammed (in Witness on a)");
    std::vector<Ref<Witness>> all;
    for (const char* name : {"a", "b", "c"}) all.push_back(GameObject::Create(name)->AddComponent<Witness>());
    RunFrames();
    TakeEvents();
    all[0]->onUpdate = [&] {
        all[1]->SetActive(false);
        throw std::runtime_error("jammed");
    };
    RunFrames();
    // b is switched off before its turn and so gets no update, while c gets one although a has
    // thrown.
    EXPECT_THAT(TakeEvents(), ElementsAre("a update", "b disable", "c update"));
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    const auto parent = Build(R"(<node position="10 0 0" rotation="0 90 0" scale="2"/>)");
    const auto child = Build(R"(<node position="10 0 -4" rotation="30 200 0"/>)");
    child->SetParent(parent);
    // The child stands 4 towards -z from the parent. Turned by 90 degrees, the parent's x axis
    // points that way, and its scale of 2 makes the 4 a local 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-4);
    EXPECT_LT(glm::distance(child->EulerAngles(), Vec3(30, 200, 0)), 1e-2);
    EXPECT_LT(child->Forward().y, 0) << "positive pitch looks down";
    parent->SetLocalPosition({0, 1, 0});
    // The offset of -4 in z goes along with the parent to its new place.
    EXPECT_LT(glm::distance(child->Position(), Vec3(0, 1, -4)), 1e-4);
    // Hanging an object below its own child would close a loop, so it is refused.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

// A move touches only the object moved; what lies below catches up when it is next read, whenever that is.
TEST(Scene, AMatrixReadAtAnyTimeFollowsTheLatestMoveOfEveryAncestor) {
    const auto root = Build(R"(<node> <node name="a" position="1 0 0"> <node name="b" position="0 1 0"/> </node>
                                       <node name="c" position="0 0 5"/> </node>)");
    const auto a = root->Find("a"), b = root->Find("a/b"), c = root->Find("c");
    const auto near = [](Vec3 seen, Vec3 wanted) { return glm::distance(seen, wanted) < 1e-5f; };
    // Reading first gives the matrices a value that the moves below can make stale.
    EXPECT_TRUE(near(b->Position(), {1, 1, 0}));
    root->SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(near(a->Position(), {11, 0, 0}));
    EXPECT_TRUE(near(b->Position(), {11, 1, 0})) << "after its parent caught up";
    a->SetLocalScale(2);
    root->SetLocalPosition({20, 0, 0});
    // x is 20 + 1, and the local height of 1 is doubled by the scale of a.
    EXPECT_TRUE(near(b->Position(), {21, 2, 0})) << "two changes above it, neither read";
    b->SetParent(c, Keep::Local);
    // Keep::Local leaves the local (0, 1, 0) as it is, now counted from c at (20, 0, 5).
    EXPECT_TRUE(near(b->Position(), {20, 1, 5}));
    c->SetLocalRotation(FromEuler({0, 90, 0}));
    // b lies on the axis of this turn, so its position must not change; the next move takes it off
    // the axis.
    EXPECT_TRUE(near(b->Position(), {20, 1, 5}));
    b->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(near(b->Position(), c->ToWorld({1, 0, 0})));
}

// A move is counted for the depths below the object moved: siblings stay current, and the deepest levels, which share
// one count, still see the moves of each other.
TEST(Scene, AMatrixFollowsMovesAtEveryDepthAndAcrossReparenting) {
    const auto near = [](Vec3 seen, Vec3 wanted) { return glm::distance(seen, wanted) < 1e-4f; };
    std::vector<Ref<GameObject>> chain{Build("<node/>")};
    for (int depth = 1; depth < 24; ++depth) chain.push_back(GameObject::Create("link", chain.back()));
    // Hangs beside chain[20], so it must follow chain[18] but not chain[20].
    const Ref<GameObject> tip = chain.back(), beside = GameObject::Create("beside", chain[19]);
    EXPECT_TRUE(near(tip->Position(), {}));
    chain[20]->SetLocalPosition({1, 0, 0});
    chain[18]->SetLocalPosition({0, 2, 0});
    EXPECT_TRUE(near(tip->Position(), {1, 2, 0}));
    EXPECT_TRUE(near(beside->Position(), {0, 2, 0}));
    chain[22]->SetLocalPosition({0, 0, 3});
    EXPECT_TRUE(near(tip->Position(), {1, 2, 3}));
    chain[3]->SetLocalScale(2);
    // The scale sits above all three moves and doubles each of them.
    EXPECT_TRUE(near(tip->Position(), {2, 4, 6}));

    // A leaf moved before it had children: the new child starts from where it went.
    const Ref<GameObject> leaf = GameObject::Create("leaf", chain[1]);
    // Read before the move, so that the leaf holds a matrix that the move makes stale.
    EXPECT_TRUE(near(leaf->Position(), {}));
    leaf->SetLocalPosition({5, 0, 0});
    const Ref<GameObject> sprout = GameObject::Create("sprout", leaf);
    EXPECT_TRUE(near(sprout->Position(), {5, 0, 0}));

    // Moved up the tree, the subtree reads its new ancestors, and their later moves.
    chain[20]->SetParent(leaf, Keep::Local);
    // 5 from the leaf, 1 from chain[20] and 3 in z from chain[22]. The scale of chain[3] and the
    // move of chain[18] are no longer above the tip.
    EXPECT_TRUE(near(tip->Position(), {6, 0, 3}));
    leaf->SetLocalPosition({7, 0, 0});
    EXPECT_TRUE(near(tip->Position(), {8, 0, 3}));
    EXPECT_TRUE(near(sprout->Position(), {7, 0, 0}));
}

// Moves with no matrix read between them count once: whatever order of moves and reads, each child follows its own
// parent, and a shallower move after a deeper one still reaches the depth between them.
TEST(Scene, MovesWithNoReadBetweenThemAreAllSeen) {
    const auto near = [](Vec3 seen, Vec3 wanted) { return glm::distance(seen, wanted) < 1e-5f; };
    const auto root = Build(R"(<node> <node name="p"> <node name="m"> <node name="g"/> </node> </node>
                                       <node name="q"> <node name="n"> <node name="o"/> </node> </node> </node>)");
    const auto p = root->Find("p"), m = root->Find("p/m"), g = root->Find("p/m/g"), q = root->Find("q"),
               n = root->Find("q/n"), o = root->Find("q/n/o");
    // Brings every matrix down to m and n up to date, so that the moves below have something to
    // outdate.
    EXPECT_TRUE(near(m->Position(), {}) && near(n->Position(), {}));

    p->SetLocalPosition({1, 0, 0});
    q->SetLocalPosition({0, 2, 0});
    p->SetLocalScale(2);
    EXPECT_TRUE(near(n->Position(), {0, 2, 0})) << "a sibling's move after the first";
    // m sits at the origin of p, so the scale does not show in its position.
    EXPECT_TRUE(near(m->Position(), {1, 0, 0}));
    q->SetLocalPosition({0, 3, 0});
    EXPECT_TRUE(near(n->Position(), {0, 3, 0})) << "a move after a read";

    n->SetLocalPosition({0, 0, 1});
    p->SetLocalPosition({4, 0, 0});
    EXPECT_TRUE(near(m->Position(), {4, 0, 0})) << "a shallower move after a deeper one elsewhere, neither read";
    // The earlier move of n must not be lost because p, higher up, moved after it.
    EXPECT_TRUE(near(o->Position(), {0, 3, 1}));
    m->SetLocalPosition({0, 0, 1});
    q->SetLocalPosition({});
    g->SetLocalPosition({1, 0, 0});
    // p gives 4 in x and a scale of 2, which makes the 1 of m into 2 in z and the 1 of g into 2 in
    // x: (6, 0, 2).
    EXPECT_TRUE(near(g->Position(), {6, 0, 2})) << "moves at three depths, none read";
    EXPECT_TRUE(near(o->Position(), {0, 0, 1}));
}

// Against every matrix built afresh from the local transforms up the tree, after any run of moves at any depths,
// reparenting and switching objects off and on, read in any order: no read may see a matrix that a move left behind.
TEST(Scene, EveryMatrixReadMatchesOneBuiltAfresh) {
    // A fixed seed, so that with the same standard library a failing turn comes up again in the
    // next run.
    std::mt19937 random(7);
    const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto unit = [&random] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    // The parent of each object is picked from those made before it, so the tree starts without
    // loops. objects[0] is the root.
    std::vector<Ref<GameObject>> objects{Build("<node/>")};
    // A chain deeper than the depths counted apart, and a bush beside it.
    for (int index = 1; index < 40; ++index)
        objects.push_back(GameObject::Create("node", objects[index < 20 ? index - 1 : pick(index)]));
    const auto afresh = [](const GameObject& object) {
        Mat4 matrix(1);
        // Goes from the object up to the root and multiplies each parent in from the left, so the
        // root's transform is applied last.
        for (const GameObject* at = &object; at; at = at->Parent().Get())
            matrix = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
        return matrix;
    };
    // True also when both are the same object, which rules out hanging an object below itself.
    const auto holdsBelow = [](const GameObject& object, const GameObject& other) {
        for (const GameObject* at = &other; at; at = at->Parent().Get())
            if (at == &object) return true;
        return false;
    };
    for (int turn = 0; turn < 4000; ++turn) {
        const Ref<GameObject> object = objects[pick(Count(objects))];
        // Five of the eight numbers change something and the other three read, so moves often pile
        // up between two reads.
        switch (pick(8)) {
            case 0: object->SetLocalPosition({unit(), unit(), unit()}); break;
            case 1: object->SetLocalRotation(FromEuler({90 * unit(), 180 * unit(), 0})); break;
            // Scales stay between 0.9 and 1.1, so that their product down a long chain neither
            // vanishes nor explodes.
            case 2: object->SetLocalScale(1 + unit() * 0.1f); break;
            // The root stays where it is, and moves that would close a loop are skipped, since
            // SetParent throws on them.
            case 3:
                if (const Ref<GameObject> onto = objects[pick(Count(objects))];
                    object != objects[0] && !holdsBelow(*object, *onto))
                    object->SetParent(onto, pick(2) ? Keep::Local : Keep::World);
                break;
            case 4: object->SetActive(!object->IsActiveSelf()); break;
            default: {
                // The read comes from an object picked at random, so its ancestors may or may not
                // have caught up before it.
                const Mat4 seen = object->WorldMatrix(), wanted = afresh(*object);
                // The tolerance grows with the length of the column, because the two ways of
                // computing it round differently. The assertion stops the test at the first
                // mismatch.
                for (int column = 0; column < 4; ++column)
                    ASSERT_LT(glm::distance(seen[column], wanted[column]), 1e-3f * (1 + glm::length(wanted[column])))
                        << "turn " << turn;
            }
        }
    }
}

TEST(Scene, EachCopyOfATemplateIsBoundToItsOwnNodes) {
    const Ref<Kiosk> first = Build(kKiosk)->GetComponent<Kiosk>();
    // The copy is made from a kiosk that is already bound, so references taken over as they are
    // would still point to the first one's nodes.
    const Ref<Kiosk> second = Template(first->Object()).Instantiate<Kiosk>();
    EXPECT_EQ(second->price, 7);
    EXPECT_EQ(second->clerk, second->Find<Witness>("clerk"));
    EXPECT_NE(second->clerk, first->clerk);
    EXPECT_FALSE(second->manager);
    EXPECT_EQ(second->stops.at(0).wait, 1.5f);
    // The path "shelves/b" in the item and the second entry of the list must lead to the same node
    // of the copy.
    EXPECT_EQ(second->stops.at(0).place, second->shelves.at(1));
    EXPECT_EQ(second->cup.Instantiate<Counter>()->price, 2);
}

TEST(Scene, FaultyContentIsRefusedWithItsPlaceAndLeavesNothingBehind) {
    // The first case checks the line number as well, since the faulty element stands after a line
    // break. In the second, the outer node is sound and the fault lies in its child.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<nod/>", "fixture.xml:2: <nod>: unknown element"},
        {R"(<node><node colour="red"/></node>)", "unknown attribute \"colour\""},
        {R"(<node class="Nobody"/>)", "unknown component class"},
        {R"(<node class="Counter" price="cheap"/>)", "not a whole number"},
        {R"(<node class="Kiosk"/>)", "\"clerk\" is missing"},
        {R"(<node class="Kiosk"><node name="clerk"/></node>)", "has no Witness"},
        {R"(<node class="Counter"><item of="stops"/></node>)", "no field \"stops\""},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    // Objects made before the fault was found must be gone too.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST(Scene, AnOldLevelIsGoneBeforeTheNewOneIsMade) {
    AddContent(R"(<scene name="One"><node name="one" class="Witness"/></scene>
                  <scene name="Two"><node name="two" class="Witness"/></scene>)");
    Scenes::LoadNow("One", LoadMode::Additive);
    Scenes::Unload("One");
    const auto load = Scenes::Load("Two", LoadMode::Additive);
    // Load only asks for the scene; the work is done in the frames that follow.
    EXPECT_FALSE(load->isDone);
    RunFrames(2);
    EXPECT_EQ(load->progress, 1);
    // A missing "one destroy" would be found at the end of the list and fail the comparison as
    // well.
    EXPECT_LT(std::ranges::find(events, "one destroy"), std::ranges::find(events, "two create"));
}

TEST(Scene, ASingleLoadSparesOnlyKeptObjectsAndQuitComesBeforeTheirEnd) {
    AddContent(R"(<scene name="Next"/>)");
    const auto passing = GameObject::Create("passing"), kept = GameObject::Create("kept");
    // Spares the object when the scene is replaced, though not when the loop quits.
    kept->KeepAcrossScenes();
    kept->AddComponent<Witness>();
    Scenes::LoadNow("Next");
    EXPECT_FALSE(passing);
    // Drops what came before, including the create and enable of the kept object, so that only the
    // calls made by Quit are compared.
    TakeEvents();
    Loop::Quit();
    EXPECT_THAT(events, ElementsAre("kept quit", "kept disable", "kept destroy"));
}

}  // namespace
