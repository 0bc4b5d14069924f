/*
 * Draws the named subjects offscreen into one PNG. Photograph mounts the content, has Stage build
 * the scene, runs the loop, then renders. Stage turns names into nodes, instantiates them and,
 * unless a zoom is given, lets Arrange spread them out and size the view. Layout works on the
 * screen's axes: SeenBounds takes world boxes there and GroundUnder brings offsets back to the
 * ground, both by the angles the camera is given.
 */
#include <CLI/CLI.hpp>
#include <numeric>

#include "engine/assets/parse.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/loop.h"
#include "engine/scene/template.h"
#include "platform/gl/renderer.h"
#include "platform/window/gl_window.h"
#include "presentation/crowd/bake.h"

using namespace Engine;

namespace {

const Vec3 kCameraAngles{48, -35, 0};
constexpr float kCameraDistance = 180, kFrame = 1.0f / 60;
constexpr Color kNightColor = Color::FromRgb(0x474d8c);

struct Options {
    std::vector<std::string> names;
    std::string output = "preview.png", color;
    std::array<int, 2> size{1400, 1000};
    std::array<float, 2> at{};
    float zoom = 0, seconds = 0.2f, yaw = 0;
    bool night = false;
};

NodePtr MakeNode(std::string tag, std::vector<Attribute> attributes, std::vector<NodePtr> children = {}) {
    return std::make_shared<Node>(Node{std::move(tag), std::move(attributes), std::move(children), "", "preview"});
}

// "Lobby*" stands for every model, or else every template, that begins so.
std::vector<std::string> ExpandNames(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with('*')) {
            names.push_back(pattern);
            continue;
        }
        const std::string prefix = pattern.substr(0, pattern.size() - 1);
        std::vector<std::string> found = Resources::Addresses("models/" + prefix);
        // FindSubject puts "models/" in front again, so it comes off here: "models/LobbyDesk"
        // becomes "LobbyDesk".
        for (std::string& address : found) address.erase(0, address.find('/') + 1);
        // This goes before the test for emptiness, so a prefix that matches nothing but palettes
        // falls through to the templates.
        std::erase_if(found, [](const std::string& name) { return name.starts_with("palette"); });
        std::ranges::copy(found.empty() ? Resources::Addresses(prefix) : found, std::back_inserter(names));
    }
    return names;
}

// The order settles what a name means: "guest:walk" is character "guest" playing "walk", and a
// model hides a template of the same name.
NodePtr FindSubject(const std::string& name, const Options& options) {
    if (const size_t colon = name.find(':'); colon != std::string::npos)
        return MakeNode("person", {{"character", name.substr(0, colon)}, {"play", name.substr(colon + 1)}});
    if (Resources::FindNode("models/" + name)) return MakeNode("mesh", {{"model", name}, {"color", options.color}});
    const NodePtr node = Resources::FindNode(name);
    if (!node) throw std::runtime_error("there is no model or template called " + name);
    return node->tag == "scene" ? MakeNode("node", {}, node->children) : node;
}

// The subject's rectangle on the screen's axes, in world units.
Bounds SeenBounds(const GameObject& object) {
    // Undoing the camera's turn leaves x across the screen, y up it and z as depth, which Arrange
    // drops.
    return RecursiveBounds(object).Transformed(glm::mat4_cast(glm::inverse(FromEuler(kCameraAngles))));
}

// Sliding a point along the line of sight does not change where it is seen, so this follows that
// line to height 0. Zero gives the origin, so a result also serves as a displacement.
Vec3 GroundUnder(Vec2 seen) {
    const Quat view = FromEuler(kCameraAngles);
    const Ray ray{view * Vec3(seen, 0), view * kForward};
    return ray.At(-ray.origin.y / ray.direction.y);
}

void AddCaption(const std::string& text, Vec2 seen, Vec2 cell) {
    const Ref<GameObject> caption =
        Template(MakeNode("sign", {{"text", text}, {"width", "10"}, {"color", "#2b2159"}})).Instantiate();
    caption->SetEulerAngles(kCameraAngles);
    // Half the camera's distance nearer, the caption stands in front of its subject, and an
    // orthographic view shows it no larger.
    caption->SetPosition(GroundUnder(seen) - caption->Forward() * (kCameraDistance / 2));
    // The 10 is the sign's width above: a cell 3 wide gives a scale of 0.3.
    caption->SetLocalScale(cell.x / 10);
}

// Lays the subjects out in rows across the screen, and answers the half extent that they fill.
Vec2 Arrange(const std::vector<Ref<GameObject>>& subjects, const std::vector<std::string>& names, float aspect) {
    Vec2 cell(0.5f);
    // Starting from 0.5 keeps the division by cell.x below from meeting a zero.
    for (const auto& subject : subjects) cell = glm::max(cell, Vec2(SeenBounds(*subject).Size()) * 1.08f);
    const int count = Count(subjects);
    // Six square cells at an aspect of 1.4 give the root of 8.4, rounded to 3 columns, and so 2
    // rows. Stage turns away an empty list, which would cross the clamp's limits.
    const int columns = std::clamp(RoundToInt(std::sqrt(count * aspect * cell.y / cell.x)), 1, count);
    const Vec2 whole = cell * Vec2(columns, (count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        // Rows count downwards but the screen's y goes up, hence the flip: in that 3 by 2 grid the
        // first subject lands at -1, 0.5 cells, top left.
        const Vec2 center = (cell * (Vec2(i % columns, i / columns) + 0.5f) - whole / 2.0f) * Vec2(1, -1);
        subjects[i]->SetPosition(subjects[i]->Position() +
                                 GroundUnder(center - Vec2(SeenBounds(*subjects[i]).Center())));
        if (count > 1) AddCaption(names[i], center - Vec2(0, cell.y * 0.44f), cell);
    }
    return whole / 2.0f;
}

void Stage(const Options& options) {
    const std::vector<std::string> names = ExpandNames(options.names);
    if (names.empty()) throw std::runtime_error("nothing has such a name");
    std::vector<Ref<GameObject>> subjects;
    for (const std::string& name : names) {
        const Ref<GameObject> subject = subjects.emplace_back(Template(FindSubject(name, options)).Instantiate());
        subject->SetActive(true);
        // The turn comes before Arrange, which measures the subjects as they then stand.
        subject->SetEulerAngles(subject->EulerAngles() + kUp * options.yaw);
    }
    const NodePtr floor = MakeNode("floor", {{"size", "900 900"}, {"color", "paving"}, {"at", "0 -0.03 0"}});
    Template(MakeNode("mesh", {{"shadow", "none"}}, {floor})).Instantiate()->SetActive(options.zoom == 0);

    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const float aspect = static_cast<float>(options.size[0]) / options.size[1];
    const Vec2 half = options.zoom > 0 ? Vec2(0, options.zoom) : Arrange(subjects, names, aspect);
    // This is half the view's height, so a wide grid is fitted by its width over the aspect:
    // halves of 1.5 and 1 at 1.4 need 1.07. A zoom comes with a width of 0 and is taken as it is.
    camera->orthographicSize = std::max(half.y, half.x / aspect);
    camera->Object().SetEulerAngles(kCameraAngles);
    camera->Object().SetPosition(Vec3(options.at[0], 0, options.at[1]) - camera->Object().Forward() * kCameraDistance);
}

void Photograph(const Options& options) {
    Device::Current().screenSize = {options.size[0], options.size[1]};
    Resources::Mount(CONTENT_FOLDER);
    Stage(options);
    // Bakes finish while time stands still, so waiting for them uses up none of the seconds.
    do Loop::Step(0);
    while (CrowdAnimation::PendingBakeCount() > 0);
    for (float time = 0; time < options.seconds; time += kFrame) Loop::Step(kFrame);
    if (options.night) ShaderGlobals::Current() = {kNightColor, 1, Texture::Named("night-mask-none")};

    // The window comes first because the renderer needs its GL context; destroyed last, it also
    // outlives the renderer.
    const auto window = Platform::GlWindow::Offscreen();
    Platform::Renderer renderer(Platform::Renderer::Quality::Fine);
    renderer.Draw();
    const Platform::DrawStats stats = renderer.Draw();
    renderer.SavePng(options.output);
    fmt::print("{}: {} triangles in {} draw calls\n", options.output, stats.triangles, stats.drawCalls);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Photographs models, templates, scenes and people as the game would draw them.");
    app.add_option("names", options.names, "A model, a template, a prefix with *, or CHARACTER:CLIP")->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--size", options.size, "Width and height in pixels");
    app.add_option("--zoom", options.zoom, "Half the view's height; leaves everything where it was authored");
    app.add_option("--at", options.at, "With --zoom: the x and z to look at");
    app.add_option("--yaw", options.yaw, "Turns each subject, in degrees");
    app.add_option("--color", options.color, "For a model's uncoloured primitives");
    app.add_option("--seconds", options.seconds, "How long things run before the picture");
    app.add_flag("--night", options.night);
    // The macro itself returns from main, on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);
    try {
        Photograph(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 1;
    }
}
