/*
 * Holds texels in memory and tracks which rows have changed. EditRows marks rows as edited, Apply
 * moves them to the applied range, and TakeAppliedRows hands that range over and empties it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

Texture::RowRange Union(Texture::RowRange a, Texture::RowRange b) {
    // An empty range must not stretch the other one. Two separate ranges also take in the rows
    // between them.
    if (a.Empty() || b.Empty()) return a.Empty() ? b : a;
    return {std::min(a.first, b.first), std::max(a.end, b.end)};
}

}  // namespace

Texture::Texture(int width, int height, TexelFormat format) : width(width), height(height), format(format) {}

int Texture::BytesPerTexel() const {
    // Indexed by the format's value, so the order must match TexelFormat.
    constexpr int kBytes[] = {1, 4, 8, 16};
    return kBytes[static_cast<int>(format)];
}

std::span<std::uint8_t> Texture::EditRows(int first, int count) {
    if (first < 0 || count < 0 || first + count > height) throw std::out_of_range("Rows lie outside the texture");
    const size_t rowBytes = static_cast<size_t>(width) * BytesPerTexel();
    // With room for all rows reserved at once, later calls do not move the texels, and spans
    // handed out earlier stay valid.
    bytes.reserve(rowBytes * height);  // addresses only: the system gives memory as rows are touched
    bytes.resize(std::max(bytes.size(), rowBytes * (first + count)));
    edited = Union(edited, {first, first + count});
    return std::span(bytes).subspan(rowBytes * first, rowBytes * count);
}

void Texture::Apply() {
    applied = Union(applied, std::exchange(edited, {}));
    ++applyCount;
}

Texture::RowRange Texture::TakeAppliedRows() const { return std::exchange(applied, {}); }

}  // namespace Engine
