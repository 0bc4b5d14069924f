/*
 * Reads an animation's node tree into clips, transitions, parameters and channels, and samples
 * tracks at a given time. Find loads a set when it is first asked for and keeps it in a static
 * map, so later calls give the same pointer. SetReader goes over the children twice: first to give
 * each clip its place and name, then to read the contents, which may point at any clip. Tracks and
 * transitions refer to channels and parameters by index.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <map>

#include "engine/animation/animated_property.h"
#include "engine/assets/node_reader.h"
#include "engine/assets/resources.h"

namespace Engine {
namespace {

// "0.3: 1 0.5 OutBack" is a time, a value (numbers or a colour) and, if it differs from the track's, an easing.
AnimationTrack::Key ParseKey(std::string_view text, Easing easing) {
    const std::vector<std::string_view> halves = SplitList(text, ':');
    if (halves.size() != 2) throw std::invalid_argument("a key is written \"time: value\"");
    std::vector<std::string_view> words = SplitList(halves[1], ' ');
    // The last word is tried as an easing; if it is none, the track's easing that was passed in
    // stays. In the example above OutBack comes off, leaving 1 and 0.5 as the value.
    if (const auto own = EnumFromName<Easing>(words.back())) {
        easing = *own;
        words.pop_back();
    }
    if (words.empty() || words.size() > 4) throw std::invalid_argument("a key's value has one to four numbers");

    Vec4 value;
    // A lone number fills all four components, so "2" on a scale track enlarges evenly. Two to
    // four numbers fill them from the first on, and the others keep what a new Vec4 holds.
    if (words[0].starts_with('#'))
        value = ParseAs<Color>(words[0]).ToVec4();
    else if (words.size() == 1)
        value = Vec4(ParseAs<float>(words[0]));
    else
        for (int i = 0; i < Count(words); ++i) value[i] = ParseAs<float>(words[i]);
    return {ParseAs<float>(halves[0]), value, easing};
}

class SetReader {
public:
    explicit SetReader(AnimationSet& set) : set(set) {}

    void Read(const Node& root) {
        // Clips point at one another, so all of them must have their place before any is read.
        for (const NodePtr& child : root.children)
            if (child->tag == "clip") set.clips.emplace_back().name = child->Get("name");

        NodeReader reader(root);
        set.name = reader.Require<std::string>("name");
        set.start = ClipNamedBy(reader, "start");
        reader.Finish();

        // This pass meets the clip nodes in the order of the first one, so the iterator pairs each
        // node with the entry made for it.
        auto clip = set.clips.begin();
        for (const NodePtr& child : root.children) {
            NodeReader childReader(*child);
            if (child->tag == "clip")
                ReadClip(childReader, *clip++);
            else if (child->tag == "transition")
                ReadTransition(childReader);
            else if (child->tag == "parameter")
                ReadParameter(childReader);
            else
                child->Fail("an animation holds clips, transitions and parameters");
            childReader.Finish();
        }
    }

private:
    void ReadClip(NodeReader& reader, AnimationClip& clip) {
        // FindClip gives the first clip of a name, so a second one with that name finds its
        // predecessor and fails here.
        if (set.FindClip(reader.Require<std::string>("name")) != &clip) reader.GetNode().Fail("this name is taken");
        for (const NodePtr& child : reader.GetNode().children) {
            NodeReader childReader(*child);
            if (child->tag == "track")
                clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(childReader)).keys.back().time);
            else if (child->tag == "event")
                clip.events.push_back({childReader.Require<float>("time"), childReader.Require<std::string>("name")});
            else
                child->Fail("a clip holds tracks and events");
            childReader.Finish();
        }
        for (const auto& event : clip.events) clip.length = std::max(clip.length, event.time);
        // An explicit length replaces the computed one, which is the latest key or event: tracks
        // ending at 0.5 and 1.2 with an event at 1.5 give 1.5. The loop flag is read afterwards
        // because a clip of no length does not loop.
        reader.Read("length", clip.length);
        clip.loops = reader.Get("loop", false) && clip.length > 0;
        // Called for its side effect: a speed parameter that nobody has named yet comes into being
        // with the value 1.
        if (reader.Read("speed", clip.speedParameter)) ParameterIndex(clip.speedParameter, 1);
        clip.next = ClipNamedBy(reader, "next");
    }

    AnimationTrack ReadTrack(NodeReader& reader) {
        const Node& node = reader.GetNode();
        AnimationTrack track;
        track.channel = ChannelIndex(
            {reader.Get<std::string>("path"), reader.Require<std::string>("property"), reader.Get("optional", false)});
        // Asks the channel list because the name has been moved there. A property has to be
        // registered before a set that uses it is loaded.
        if (!AnimatedProperty::Find(set.channels[track.channel].property)) node.Fail("no such animated property");

        const Easing easing = reader.Get("ease", Easing::Linear);
        const auto keys = reader.Require<std::string>("keys");
        // ParseKey knows no node, so its error is passed on as a failure of the track's node.
        try {
            for (const std::string_view key : SplitList(keys, ';')) track.keys.push_back(ParseKey(key, easing));
        } catch (const std::invalid_argument& error) {
            node.Fail(error.what());
        }
        // Sample depends on both conditions: it dereferences a key without checking for an empty
        // list, and its binary search needs ordered times. Equal times are allowed.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time))
            node.Fail("a track needs keys in the order of their times");
        if (std::string by; reader.Read("by", by)) track.byParameter = ParameterIndex(by, 1);
        return track;
    }

    void ReadTransition(NodeReader& reader) {
        AnimationSet::Transition transition{ClipNamedBy(reader, "from"), ClipNamedBy(reader, "to"), 0, std::nullopt};
        if (!transition.to) reader.GetNode().Fail("a transition needs \"to\"");
        // With "when" a number in "is" is required; without it "trigger" must name the parameter
        // and `value` stays empty, which tells the two kinds apart.
        if (reader.Has("when")) transition.value = reader.Require<float>("is");
        transition.parameter = ParameterIndex(reader.Require<std::string>(transition.value ? "when" : "trigger"), 0);
        set.transitions.push_back(transition);
    }

    void ReadParameter(NodeReader& reader) {
        const size_t index = ParameterIndex(reader.Require<std::string>("name"), 0);
        // Takes effect wherever the node stands: it overwrites the value from an earlier mention,
        // and later mentions leave it alone.
        reader.Read("value", set.parameters[index].value);
    }

    // A missing attribute gives null, but a name that no clip has is a failure.
    const AnimationClip* ClipNamedBy(NodeReader& reader, std::string_view attribute) const {
        const std::string* name = reader.Take(attribute);
        if (name && !set.FindClip(*name)) reader.GetNode().Fail("no clip is named \"" + *name + '"');
        return name ? set.FindClip(*name) : nullptr;
    }

    size_t ParameterIndex(const std::string& name, float initialValue) {
        if (!set.FindParameter(name)) set.parameters.push_back({name, initialValue});
        return *set.FindParameter(name);
    }

    // Tracks of different clips that drive the same property at the same path share a channel,
    // which keeps the `optional` flag of the first.
    size_t ChannelIndex(AnimationSet::Channel wanted) {
        for (size_t i = 0; i < set.channels.size(); ++i)
            if (set.channels[i].path == wanted.path && set.channels[i].property == wanted.property) return i;
        set.channels.push_back(std::move(wanted));
        return set.channels.size() - 1;
    }

    AnimationSet& set;
};

}  // namespace

// Before the first key and after the last the nearest value holds; between two keys the later
// one's easing applies. With linear keys 0: 0 and 2: 10, time 0.5 gives a quarter of the way, 2.5.
// At two keys of equal time the value jumps to the second. The unclamped blend lets an easing such
// as OutBack overshoot.
Vec4 AnimationTrack::Sample(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end()) return before.value;
    return LerpUnclamped(before.value, after->value, Eased(after->easing, InverseLerp(before.time, after->time, time)));
}

AnimationSet::AnimationSet(const Node& node) { SetReader(*this).Read(node); }

const AnimationSet* AnimationSet::Find(std::string_view name) {
    // A set holds pointers to its own clips, so it is built in place, and a map does not move its
    // entries when others join. A name without a node is not remembered and is looked up again
    // next time.
    static std::map<std::string, AnimationSet, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
    const NodePtr node = Resources::FindNode("animations/" + std::string(name));
    return node ? &loaded.try_emplace(std::string(name), *node).first->second : nullptr;
}

const AnimationClip* AnimationSet::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// An index stays valid while the reader is still adding parameters, where a pointer might not.
std::optional<size_t> AnimationSet::FindParameter(std::string_view parameterName) const {
    const auto found = std::ranges::find(parameters, parameterName, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

void Parse(std::string_view text, const AnimationSet*& set) {
    set = AnimationSet::Find(text);
    if (!set) throw std::invalid_argument("no animation is named \"" + std::string(text) + '"');
}

}  // namespace Engine
