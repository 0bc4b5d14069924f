/*
 * Batches animated quads into one mesh. Each flip-book hides its own renderer and registers its
 * frames while enabled; the manager then advances a shared clock in its late update. A change of
 * registration rebuilds the whole mesh, while a turned frame rewrites only the texture
 * coordinates.
 */
#include "presentation/batching/flip_book.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Pellix {
namespace {

void BuildFlipBook(Element& element) {
    element.Add<MeshRenderer>().mesh = MakeQuad(element.Get("size", Vec2(1)));
    element.Add<PellixFlipBook>();
}

}  // namespace

REGISTER_COMPONENT(PellixFlipBookManager);
REGISTER_COMPONENT(PellixFlipBook);
REGISTER_ELEMENT("flip-book", BuildFlipBook);

void PellixFlipBookManager::OnCreate() {
    renderer = Object().GetOrAddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>("FlipBook");
    renderer->material = material;
}

int PellixFlipBookManager::Register(PellixFlipBookInfo info) {
    flipBookInfos.emplace(flipBookIndex, std::move(info));
    isDirty = true;
    return flipBookIndex++;
}

void PellixFlipBookManager::Unregister(int id) {
    flipBookInfos.erase(id);
    // An id of -1 means not registered and causes no rebuild.
    isDirty |= id >= 0;
}

void PellixFlipBookManager::UnregisterAll() {
    flipBookInfos.clear();
    RebuildGeometry();
}

void PellixFlipBookManager::OnLateUpdate() {
    // The clock also stands still while the batch is out of sight, since returning here skips
    // AdvanceFrames.
    if (!isDirty && (flipBookInfos.empty() || !renderer->IsVisible())) return;
    const bool hasTurned = AdvanceFrames();
    if (isDirty)
        RebuildGeometry();
    else if (hasTurned)
        WriteUvs();
}

// At speed 1 a frame lasts one unit of time. With startIndex 4, frameCount 4 and 6.5 elapsed, the
// remainder 2.5 floors to 2, which gives frame 6.
bool PellixFlipBookManager::AdvanceFrames() {
    timeElapsed += Time::Delta() * playSpeed;
    bool hasTurned = false;
    for (auto& [id, info] : flipBookInfos) {
        const int frame = info.startIndex + FloorToInt(std::fmod(timeElapsed, info.frameCount));
        hasTurned |= std::exchange(info.curIndex, frame) != frame;
    }
    return hasTurned;
}

void PellixFlipBookManager::RebuildGeometry() {
    isDirty = false;
    Mesh& batch = *renderer->mesh;
    batch.Clear();
    // World matrices are baked in here, so a quad's later movement shows only after another
    // rebuild.
    for (const auto& [id, info] : flipBookInfos) batch.Append(*info.quad->mesh, info.quad->Object().WorldMatrix());
    batch.Apply();
    WriteUvs();
}

// Walks the books and their corners in the order RebuildGeometry appended them; the two must
// agree. It starts from each quad's own coordinates, so repeated writes do not compound. On a
// sheet of 4 columns and 2 rows, frame 6 is cell (2, 0), and corner (1, 1) maps to (0.75, 0.5).
void PellixFlipBookManager::WriteUvs() const {
    auto vertex = renderer->mesh->vertices.begin();
    for (const auto& [id, info] : flipBookInfos) {
        const Vec2 cell(info.curIndex % col, row - 1 - info.curIndex / col);
        for (const Vertex& corner : info.quad->mesh->vertices) vertex++->uv = (cell + corner.uv) / Vec2(col, row);
    }
    renderer->mesh->ApplyUvs();
}

void PellixFlipBook::OnCreate() { GetComponent<MeshRenderer>()->SetEnabled(false); }

// With 3 reels of 4 frames, reel 5 wraps to 2 and starts at frame 8. The start is stored even
// while unregistered, for OnEnable to pick up; a registered book must register again because the
// manager holds a copy.
void PellixFlipBook::PlayReel(int reel) {
    const int start = (reel % std::max(reels, 1)) * frameCount;
    if (std::exchange(startIndex, start) == start || flipBookIndex < 0) return;
    OnDisable();
    OnEnable();
}

void PellixFlipBook::OnEnable() {
    flipBookIndex =
        PellixFlipBookManager::Instance()->Register({startIndex, frameCount, GetComponent<MeshRenderer>(), startIndex});
}

void PellixFlipBook::OnDisable() {
    // The manager may already be gone when the book is disabled.
    if (const auto manager = PellixFlipBookManager::Instance()) manager->Unregister(std::exchange(flipBookIndex, -1));
}

}  // namespace Pellix
