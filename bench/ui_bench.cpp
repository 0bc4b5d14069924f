// Run from the repository's root: the sample pages are read from tests/fixtures.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/fixtures/samples.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/loop.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/sprites/bitmap.h"
#include "engine/ui/ui.h"
#include "platform/gl/render_target.h"
#include "platform/gl/ui_pass.h"
#include "platform/gl/world_pass.h"
#include "platform/window/gl_window.h"

using namespace Engine;

namespace {

thread_local long allocations = 0;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kPages[] = {"SampleHud", "SampleSheet", "SampleMovies", "SampleDialog"};

// Shows a sample for the length of one benchmark.
struct Shown {
    explicit Shown(const char* name) {
        [[maybe_unused]] static const bool isMounted = (Samples::Mount(), true);
        page = Samples::Show(name);
        Layout::Flush();
    }
    ~Shown() { Lifecycle::DestroyNow(*page->Parent()); }

    Ref<GameObject> page;
};

class Rows : public Component, public ListSource {
public:
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(row); }
    Ref<CellView> GetCellView(RecyclingList& list, int index) override {
        const Ref<CellView> cell = list.GetCellView(row);
        cell->Find<Text>("text")->SetText(index % 10);
        return cell;
    }

    int count = 0;
    Template row{"SampleRow"};
};

void UiOpenPage(benchmark::State& state) {
    const Shown warmedUp(kPages[state.range()]);
    for (auto _ : state) const Shown page(kPages[state.range()]);
}

void UiStillPage(benchmark::State& state) {
    const Shown page(kPages[state.range()]);
    DrawList list;
    Loop::Step(kFrame);
    list.Build();
    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations;
        Loop::Step(kFrame);
        list.Build();
        allocated += allocations - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
}

// Drawing a page from scratch, as a graphics card would every frame, and laying the picture of a page on which
// nothing changed over the frame, as the software renderer does.
template <bool caches>
void UiDrawPage(benchmark::State& state) {
    const Shown page(kPages[state.range()]);
    const auto window = Platform::GlWindow::Offscreen();
    const Vec2i size(UiCamera::kReferenceSize);
    Platform::RenderTarget target;
    target.Reshape(size);
    target.Bind();
    Platform::UiPass pass(caches);
    Platform::DrawStats stats;
    // Nothing else draws into the target, so it keeps whatever part the pass may leave as it was, as the game's
    // picture does under a still page. The city marks that part in the stencil as it clears the rest, at no cost of
    // its own; here it is marked once.
    std::optional<Platform::PixelArea> marked;
    const auto draw = [&] {
        pass.Prepare(size, stats = {});
        const std::optional<Platform::PixelArea> kept = pass.Keepable();
        if (kept && kept != marked) {
            marked = kept;
            glEnable(GL_SCISSOR_TEST);
            glScissor(kept->min.x, kept->min.y, kept->max.x - kept->min.x, kept->max.y - kept->min.y);
            glClearStencil(Platform::WorldPass::kKeptMark);
            glClear(GL_STENCIL_BUFFER_BIT);
            glClearStencil(0);
            glDisable(GL_SCISSOR_TEST);
        }
        pass.Draw(size, stats, kept.has_value());
        glFinish();
    };
    // The first frame draws the picture, the second keeps its part for the first time.
    draw();
    draw();
    long redrawn = 0;
    for (auto _ : state) {
        draw();
        redrawn += stats.pagesChanged;
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["redrawn"] = static_cast<double>(redrawn);
    state.counters["laid_over_share"] = static_cast<double>(stats.pagesLaidOver) / (size.x * size.y);
    state.counters["copied_share"] = static_cast<double>(stats.pagesCopied) / (size.x * size.y);
    state.counters["kept_share"] = static_cast<double>(stats.pagesKept) / (size.x * size.y);
}

void UiScrollList(benchmark::State& state) {
    const Shown page("SampleList");
    const Ref<RecyclingList> list = page.page->GetComponentInChildren<RecyclingList>();
    const Ref<Rows> rows = page.page->AddComponent<Rows>();
    rows->count = static_cast<int>(state.range());
    list->SetSource(rows.Get());
    list->ReloadData();
    for (auto _ : state) {
        list->SetScrollPosition(Wrap(list->ScrollPosition() + 30, list->ScrollSize()));
        Loop::Step(kFrame);
    }
}

void UiPaintPoster(benchmark::State& state) {
    const Shown page("SampleList");
    for (auto _ : state) benchmark::DoNotOptimize(Sprite::Find("sample_poster_0").Paint(256, 300));
}

BENCHMARK(UiOpenPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(UiStillPage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiDrawPage<false>)->Name("UiDrawPage")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UiDrawPage<true>)->Name("UiStillPageDrawn")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UiScrollList)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiPaintPoster)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
