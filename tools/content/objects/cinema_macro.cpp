/*
 * Expands one <cinema> node into the list of nodes to load for it. CinemaBuilder first enters all
 * doors and walled spaces in a FloorPlan, then walks the children in document order and collects
 * scene nodes, lit areas, models, controllers and the design entries side by side. Build finally
 * wraps the scene and the lit areas in a node each, stores the design as JSON text and hands
 * everything over. Facility ids tie the parts together: the design file names models by them, and
 * the same names are given to the model nodes.
 */
#include "cinema_macro.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/parse.h"
#include "floor_plan.h"

namespace Content {
namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;
using Nodes = std::vector<NodePtr>;
using Attributes = std::vector<Attribute>;

// Ids are nested: kind 3 in cinema 2 is district 2 * 1000 + 3 = 2003, and its first facility is
// 2003 * 1000 + 1 = 2003001. Kinds and facility counts have to stay below 1000, or ids run into
// those of the next cinema or district.
constexpr int kIdsPerCinema = 1000, kIdsPerDistrict = 1000;
// What places a facility and picks its models. Every other attribute configures its controller.
constexpr std::string_view kPlacing[] = {"type", "at", "yaw", "model", "look", "color", "unbuilt"};

// Only a missing attribute fails. One that is present but empty is returned as it is.
std::string Text(const Node& node, std::string_view attribute) {
    const std::string* value = node.Find(attribute);
    if (!value) node.Fail(fmt::format("<{}> needs \"{}\"", node.tag, attribute));
    return *value;
}

template <class T>
T Read(const Node& node, std::string_view attribute) {
    // The parser knows nothing of the node, so its error is reported again with the attribute's
    // name at the node's own place.
    try {
        return ParseAs<T>(Text(node, attribute));
    } catch (const std::invalid_argument& error) {
        node.Fail(fmt::format("\"{}\": {}", attribute, error.what()));
    }
}

// `at` is the middle and `size` the full extent: a space at 4 2 of size 6 4 reaches from 1 0 to 7
// 4.
Rect AreaOf(const Node& space) {
    const Vec2 middle = Read<Vec2>(space, "at"), half = Read<Vec2>(space, "size") / 2.0f;
    return {middle - half, middle + half};
}

std::string Number(float value) { return fmt::format("{:g}", value); }
std::string Pair(Vec2 value) { return fmt::format("{:g} {:g}", value.x, value.y); }
// The plan is flat, so its second axis becomes z in the world and the height is 0.
std::string OnGround(Vec2 value) { return fmt::format("{:g} 0 {:g}", value.x, value.y); }
Json ToJson(Vec3 value) { return {{"x", value.x}, {"y", value.y}, {"z", value.z}}; }

Nodes ChildrenOf(const Node& node, std::string_view tag) {
    Nodes found;
    std::ranges::copy_if(node.children, std::back_inserter(found), [&](auto& child) { return child->tag == tag; });
    return found;
}

// A new element whose errors are reported at the one that it follows from.
std::shared_ptr<Node> Make(const Node& source, std::string tag, Attributes attributes, Nodes children = {}) {
    return std::make_shared<Node>(std::move(tag), std::move(attributes), std::move(children), "", source.file,
                                  source.line);
}

// Good for one Build only, as that moves the collected nodes out.
class CinemaBuilder {
public:
    explicit CinemaBuilder(const Node& cinema)
        : cinema(cinema), id(Read<int>(cinema, "id")), name(Text(cinema, "name")) {}

    Nodes Build() {
        // Has to come before the loop, since the walls of any space depend on doors and neighbours
        // that may stand later in the document.
        DrawPlan();
        for (const NodePtr& child : cinema.children) {
            if (child->tag == "district") AddDistrict(*child);
            if (child->tag == "corridor") AddCorridor(*child);
            if (child->tag == "pavement") AddFloor(*child);
            if (child->tag == "routes") Place("routes", child->children);
            if (child->tag == "scenery") Place("scenery", child->children);
            if (child->tag == "objects") Place("objects", child->children);
        }
        const Attributes identity{{"name", name}, {"id", std::to_string(id)}};
        resources.push_back(Make(cinema, "cinema-scene", identity, std::move(scene)));
        // The last identity attribute is the id, which is all that the mask gets. Keep it last
        // when adding others.
        resources.push_back(Make(cinema, "night-mask", {identity.back()}, std::move(litAreas)));
        const auto designFile = Make(cinema, "json", {{"address", name + "_Design"}});
        designFile->text = design.dump();
        resources.push_back(designFile);
        return std::move(resources);
    }

private:
    void DrawPlan() {
        // The cinema's own doors are measured from the origin, those of a district from the
        // district's middle.
        AddDoors(cinema, {});
        for (const NodePtr& corridor : ChildrenOf(cinema, "corridor")) plan.AddSpace(AreaOf(*corridor));
        for (const NodePtr& district : ChildrenOf(cinema, "district")) {
            // A district without walls stays out of the plan, so it opens no gap in the wall of a
            // corridor that it touches. Its doors are entered all the same.
            if (HasWalls(*district)) plan.AddSpace(AreaOf(*district));
            AddDoors(*district, AreaOf(*district).Center());
        }
    }

    // Light falls out of every door at night, so a way out glows on the ground beyond it.
    void AddDoors(const Node& parent, Vec2 origin) {
        for (const NodePtr& door : ChildrenOf(parent, "door")) {
            const Vec2 middle = origin + Read<Vec2>(*door, "at");
            plan.AddDoor(middle, Read<float>(*door, "width"));
            // Uses the sum and not the door's own `at`, because the light lies in the coordinates
            // of the cinema.
            litAreas.push_back(Make(*door, "door-light", {{"at", Pair(middle)}, {"width", Text(*door, "width")}}));
        }
    }

    // The `heights` attribute alone decides whether a district is indoors. Shell later reads one
    // height for each side from it.
    static bool HasWalls(const Node& space) { return space.Find("heights") != nullptr; }

    void Place(std::string slot, const Nodes& nodes) {
        for (const NodePtr& node : nodes) {
            // Sets the slot on a copy, so that the nodes of the <cinema> itself stay as they were
            // read.
            const auto placed = std::make_shared<Node>(*node);
            placed->Set("slot", slot);
            scene.push_back(placed);
        }
    }

    void AddWalkShape(const Node& source, std::string type, const Rect& area) {
        const Attributes shape{{"class", type}, {"position", OnGround(area.Center())}, {"size", Pair(area.Size())}};
        Place("ground", {Make(source, "node", shape)});
    }

    void AddFloor(const Node& space) { AddWalkShape(space, "WalkFloor", AreaOf(space)); }

    // Makes the space walkable up to its walls.
    void AddInterior(const Node& space, const std::vector<FloorPlan::Wall>& walls) {
        // The floor covers the whole area, and each wall is then taken out of it as a WalkCut of
        // the same size as the wall.
        AddFloor(space);
        for (const auto& wall : walls) AddWalkShape(space, "WalkCut", wall.area);
    }

    // The floor and walls of a space around its own middle, as they look at a tier.
    static NodePtr Shell(const Node& space, const std::vector<FloorPlan::Wall>& walls, Attributes attributes,
                         int tier) {
        const Rect area = AreaOf(space);
        const Attribute tierAttribute{"tier", std::to_string(tier)}, accent{"accent", Text(space, "accent")};
        Nodes pieces;
        for (const auto& wall : walls) {
            // The four heights are indexed by the value of the wall's side, so their order in the
            // document has to follow the enum FloorPlan::Side. A side that is split by a door
            // yields several walls of one height.
            const float height = Read<Vec4>(space, "heights")[int(wall.side)];
            // Positions are relative to the middle of the space, because the shell itself is
            // placed there. A wall centred at 9.9 in a space centred at 5 gets 4.9.
            pieces.push_back(Make(space, "wall",
                                  {{"at", OnGround(wall.area.Center() - area.Center())},
                                   {"w", Number(wall.area.Width())},
                                   {"d", Number(wall.area.Height())},
                                   {"h", Number(height)},
                                   {"color", Text(space, "wall")},
                                   accent,
                                   tierAttribute}));
        }
        // The caller's attributes stay in front. A corridor brings a name and a position, a body
        // model only its name.
        attributes.insert(attributes.end(), {{"w", Number(area.Width())},
                                             {"d", Number(area.Height())},
                                             {"floor", Text(space, "floor")},
                                             {"furnishing", std::string(space.Get("furnishing"))},
                                             accent,
                                             tierAttribute});
        return Make(space, "shell", std::move(attributes), std::move(pieces));
    }

    // Unlike a district, a corridor has no levels and no design entry: its shell goes straight
    // into the scene, at tier 1.
    void AddCorridor(const Node& corridor) {
        const Rect area = AreaOf(corridor);
        const auto walls = plan.CorridorWalls(area);
        AddInterior(corridor, walls);
        // A corridor is always open, so its lamps are painted once; a room lights up when it opens (PellixLitRoom).
        litAreas.push_back(
            Make(corridor, "lit-area", {{"at", Text(corridor, "at")}, {"size", Text(corridor, "size")}}));
        Place("scenery", {Shell(corridor, walls, {{"name", "Corridor"}, {"position", OnGround(area.Center())}}, 1)});
    }

    void AddDistrict(const Node& district) {
        const Rect area = AreaOf(district);
        // Facility ids are built from this number even if the district has an `id` attribute,
        // which replaces only the districtId.
        const int number = id * kIdsPerCinema + Read<int>(district, "kind");
        AddInterior(district, WallsOf(district));
        Place("districts", {Make(district, "district-object",
                                 {{"name", Text(district, "name")},
                                  {"districtId", std::string(district.Get("id", std::to_string(number)))},
                                  {"position", OnGround(area.Center())},
                                  {"w", Number(area.Width())},
                                  {"d", Number(area.Height())},
                                  {"indoors", HasWalls(district) ? "true" : "false"},
                                  {"StartCapacity", std::string(district.Get("StartCapacity", "0"))}})});
        // `exit` is an offset from the district's middle, and only districts that have it get a
        // route.
        if (district.Find("exit")) AddExitRoute(district, area.Center() + Read<Vec2>(district, "exit"));

        // Raised before use, so the first facility ends in 001. Ids follow the document order, and
        // a facility inserted in the middle shifts the ids of those after it.
        int facilityId = number * kIdsPerDistrict;
        for (const NodePtr& facility : ChildrenOf(district, "facility")) AddFacility(district, *facility, ++facilityId);
    }

    // Empty for a district without walls, which then gets neither cuts in its floor nor wall
    // pieces in its shell.
    std::vector<FloorPlan::Wall> WallsOf(const Node& district) const {
        return HasWalls(district) ? plan.RoomWalls(AreaOf(district)) : std::vector<FloorPlan::Wall>{};
    }

    // An audience gathers at `start` and heads for the nearest way out.
    void AddExitRoute(const Node& room, Vec2 start) {
        const Nodes ways = ChildrenOf(cinema, "way-out");
        // Must precede the search, as std::ranges::min needs at least one element.
        if (ways.empty()) room.Fail("a screening room needs a <way-out> in its cinema");
        // Measured in a straight line, without regard to walls.
        const auto distance = [&](const NodePtr& way) { return glm::distance(start, Read<Vec2>(*way, "at")); };
        const Vec2 end = Read<Vec2>(*std::ranges::min(ways, {}, distance), "at");
        Place("routes", {Make(room, "exit-route", {{"from", OnGround(start)}, {"to", OnGround(end)}})});
    }

    void AddFacility(const Node& district, const Node& facility, int facilityId) {
        AddController(facility);
        // A facility without `at` stands in the middle of its district.
        const Vec2 at = AreaOf(district).Center() + (facility.Find("at") ? Read<Vec2>(facility, "at") : Vec2{});
        const float yaw = facility.Find("yaw") ? Read<float>(facility, "yaw") : 0;
        // The first facility of a district is its main body, whose models are the building itself.
        // The others are parts within it, so the order in the document matters.
        const bool isMainBody = facilityId % kIdsPerDistrict == 1;
        design[std::to_string(facilityId)] = {
            {"FacilityId", facilityId},
            {"Position", ToJson({at.x, 0, at.y})},
            {"Rotation", ToJson({0, yaw, 0})},
            {"Scale", ToJson(Vec3(1))},
            {"PrefabPaths",
             isMainBody ? AddBodyModels(district, facilityId) : AddPartModels(district, facility, facilityId)}};
    }

    // Districts of one kind share their controllers, so the first of them decides.
    void AddController(const Node& facility) {
        const std::string type = Text(facility, "type");
        // Later facilities of a type that is already in the set add no controller, and their
        // configuring attributes and children go unused.
        if (!controllers.insert(type).second) return;
        Attributes attributes{{"name", fmt::format("FacilityControllerL{}_{}", id, type)}};
        std::ranges::copy_if(facility.attributes, std::back_inserter(attributes),
                             [](const Attribute& attribute) { return !std::ranges::count(kPlacing, attribute.name); });
        resources.push_back(Make(facility, "facility-controller", std::move(attributes), facility.children));
    }

    // The one place that forms these names. The design file and the model nodes both take them
    // from here, so they cannot drift apart.
    std::string ModelName(int facilityId, int tier) const { return fmt::format("{}_{}_{}", name, facilityId, tier); }

    // `tiers` has the tier of each level from 1 on. Calls addModel(name, tier) once for each tier.
    Json AddTiers(Json paths, const std::vector<int>& tiers, int facilityId, const auto& addModel) {
        // With the tiers 1, 1, 2 the levels 1 and 2 share the model of tier 1 and level 3 gets
        // that of tier 2. The set below drops the repeat, so two models are built and not three.
        for (int level = 1; level <= Count(tiers); ++level)
            paths[std::to_string(level)] = ModelName(facilityId, tiers[level - 1]);
        for (const int tier : std::set(tiers.begin(), tiers.end()))
            resources.push_back(addModel(ModelName(facilityId, tier), tier));
        return paths;
    }

    Json AddBodyModels(const Node& district, int facilityId) {
        const Rect area = AreaOf(district);
        // The building site stands for level 0 and takes tier 0 in its name. A 0 among the body
        // tiers would therefore give two models the same name.
        resources.push_back(Make(district, "building-site",
                                 {{"name", ModelName(facilityId, 0)},
                                  {"w", Number(area.Width())},
                                  {"d", Number(area.Height())},
                                  {"icon", Text(district, "icon")},
                                  {"accent", Text(district, "accent")},
                                  {"ground", Text(cinema, "plots")},
                                  {"site", std::string(district.Get("site", "fenced"))}}));
        // A district's own tiers take the place of the cinema's as a whole. Without either, Read
        // fails at the cinema.
        const auto tiers = Read<std::vector<int>>(district.Find("bodyTiers") ? district : cinema, "bodyTiers");
        return AddTiers({{"0", ModelName(facilityId, 0)}}, tiers, facilityId, [&](std::string model, int tier) {
            return Shell(district, WallsOf(district), {{"name", model}}, tier);
        });
    }

    Json AddPartModels(const Node& district, const Node& facility, int facilityId) {
        // The model for level 0 is named directly by the facility, or else by the cinema, and is
        // not built here.
        const Json unbuilt{{"0", facility.Get("unbuilt", cinema.Get("unbuilt"))}};
        return AddTiers(unbuilt, Read<std::vector<int>>(cinema, "partTiers"), facilityId,
                        [&](std::string model, int tier) {
                            // The look becomes the tag of the new node. The model falls back to
                            // the facility's type and the colour to the district's accent.
                            return Make(facility, std::string(facility.Get("look", "plain-look")),
                                        {{"name", model},
                                         {"model", std::string(facility.Get("model", facility.Get("type")))},
                                         {"tier", std::to_string(tier)},
                                         {"color", std::string(facility.Get("color", district.Get("accent")))}});
                        });
    }

    // Held by reference, so the node has to outlive the builder.
    const Node& cinema;
    const int id;
    const std::string name;
    FloorPlan plan;
    // `scene` and `litAreas` are gathered apart because each ends up as the children of a single
    // node in `resources`.
    Nodes scene, litAreas, resources;
    Json design;
    // The facility types that already have a controller in this cinema.
    std::set<std::string> controllers;
};

}  // namespace

Nodes ExpandCinema(const Node& cinema) {
    static const std::set<std::string> known{"district", "corridor", "pavement", "door",
                                             "way-out",  "routes",   "scenery",  "objects"};
    // Build passes over tags that it has no branch for, so a misspelt one would vanish silently
    // without this test. A new kind of child has to be added to both.
    for (const NodePtr& child : cinema.children)
        if (!known.contains(child->tag)) child->Fail(fmt::format("a <cinema> cannot hold <{}>", child->tag));
    return CinemaBuilder(cinema).Build();
}

}  // namespace Content
