/*
 * Picks a font for each character, shapes runs of characters into glyphs and renders those glyphs
 * to images. Each font file is opened twice, by HarfBuzz for glyph choice and spacing and by
 * FreeType for pixels; both number the glyphs alike, so an id from Shape can go straight to Image
 * of the same font. Fonts::For walks a fallback chain and opens fonts as it needs them, which
 * requires SetSource to have run first.
 */
#include "engine/ui/type/font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/localisation/localisation.h"
#include "engine/ui/type/distance_field.h"

namespace Engine {
namespace {

// Shaping gives whole numbers in this scale: an advance of 2048 is half an em.
constexpr int kShaperUnitsPerEm = 4096;
constexpr float kEmojiHeight = 1.15f;  // Ems.
constexpr float kEmojiDescent = 0.21f;

FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("cannot start FreeType");
        return created;
    }();
    return library;
}

// The font holds a reference to the face and the face one to the blob, so the local references can
// go at once.
hb_font_t* OpenShaper(const FontFile& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
    hb_face_t* face = hb_face_create(blob, file.faceIndex);
    hb_font_t* font = hb_font_create(face);
    hb_font_set_scale(font, kShaperUnitsPerEm, kShaperUnitsPerEm);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

// FreeType stores the top row first, while the images here count rows upwards: of 10 rows, y = 0
// reads stored row 9.
const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int y) {
    return bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows - 1 - y) * bitmap.pitch;
}

}  // namespace

Font::Font(const FontFile& file) {
    if (FT_New_Face(FreeType(), file.path.c_str(), file.faceIndex, &face) != 0)
        throw std::runtime_error("cannot read the font '" + file.path + "'");
    // Stored colour bitmaps come in fixed sizes that FreeType does not scale, so such a font
    // selects one instead of asking for kPixelsPerEm.
    colour = FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face);
    if (colour)
        FT_Select_Size(face, 0);
    else
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(GlyphImage::kPixelsPerEm));
    shaper = OpenShaper(file);
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

std::vector<Font::Shaped> Font::Shape(std::span<const char32_t> characters) const {
    // One buffer a thread, reset to as new each time: a changing figure is shaped every frame.
    thread_local const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                         hb_buffer_destroy);
    hb_buffer_reset(buffer.get());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index becomes the cluster, which leads from a glyph back to its character.
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer.get(), characters[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in only what is still unset, so the direction stays left to right.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    constexpr float kEms = 1.0f / kShaperUnitsPerEm;
    std::vector<Shaped> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        shaped[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * kEms,
                     Vec2(positions[i].x_offset, positions[i].y_offset) * kEms};
    }
    return shaped;
}

const GlyphImage& Font::Image(unsigned glyph) {
    // A glyph that fails to render is kept as an empty image and not tried again. References into
    // the map survive later insertions.
    const auto [entry, isNew] = images.try_emplace(glyph);
    if (isNew) entry->second = colour ? RenderEmoji(glyph) : RenderLetter(glyph);
    return entry->second;
}

GlyphImage Font::RenderLetter(unsigned glyph) const {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.width == 0 || source.rows == 0) return {};

    // The field needs room to fall to 0 outside the edge: a letter of 20 by 30 pixels gets an
    // image of 36 by 46.
    constexpr int kBorder = static_cast<int>(GlyphImage::kSpread);
    const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
    Bitmap coverage(width + 2 * kBorder, height + 2 * kBorder);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) coverage.At(x + kBorder, y + kBorder).a = RowFromBottom(source, y)[x];

    // bitmap_top measures from the baseline up to the top row. With left 2, top 34 and height 36
    // the corner is (-6, -10) pixels, or about (-0.125, -0.208) ems.
    const Vec2 corner(face->glyph->bitmap_left - kBorder, face->glyph->bitmap_top - height - kBorder);
    return {ToDistanceField(coverage, GlyphImage::kSpread), corner / GlyphImage::kPixelsPerEm,
            coverage.Size() / GlyphImage::kPixelsPerEm};
}

GlyphImage Font::RenderEmoji(unsigned glyph) const {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.rows == 0) return {};

    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* bgra = RowFromBottom(source, y);
        for (int x = 0; x < bitmap.width; ++x, bgra += 4) bitmap.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
    // Scales whatever size the font stores to one height: 136 by 128 pixels become about 1.22 by
    // 1.15 ems. Taken before the bitmap is moved away.
    const Vec2 size = bitmap.Size() * (kEmojiHeight / bitmap.Size().y);
    return {std::move(bitmap), {0, -kEmojiDescent}, size};
}

namespace Fonts {
namespace {

using Role = FontFile FontFiles::*;

FontFiles (*findFiles)() = nullptr;

// Fonts are keyed by the address of their entry in the static `files`, and map nodes do not move,
// so the returned reference stays valid. The source is asked once; a later SetSource changes
// nothing after that.
Font& Open(Role role) {
    if (!findFiles) throw std::logic_error("no fonts were handed to the engine");
    static const FontFiles files = findFiles();
    // Never freed, since texts that outlive main() still point at their fonts.
    static auto& open = *new std::map<const FontFile*, Font>;
    return open.try_emplace(&(files.*role), files.*role).first->second;
}

// The main font has only the ideographs that Japanese uses, and Chinese set in two fonts looks patchy.
bool PrefersFallback(char32_t character) {
    // The ranges also take in kana, CJK punctuation and full-width forms, so that these match the
    // ideographs around them.
    const bool isIdeographic =
        (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
    return isIdeographic && !Localisation::CurrentCode().starts_with("ja");
}

bool PrefersEmoji(char32_t character) { return character >= 0x1F000 || (character >= 0x2614 && character < 0x2C00); }

}  // namespace

void SetSource(FontFiles (*source)()) { findFiles = source; }

Font& Emoji() { return Open(&FontFiles::emoji); }

bool CanDraw(char32_t character) {
    constexpr Role kAll[] = {&FontFiles::bold,         &FontFiles::quiet,         &FontFiles::poster,
                             &FontFiles::boldFallback, &FontFiles::quietFallback, &FontFiles::emoji};
    return std::ranges::any_of(kAll, [character](Role role) { return Open(role).Has(character); });
}

Font& For(Typeface typeface, char32_t character) {
    const bool quiet = typeface == Typeface::Quiet;
    const Role text = quiet ? &FontFiles::quiet : &FontFiles::bold;
    const Role own = typeface == Typeface::Poster ? &FontFiles::poster : text;
    if (PrefersEmoji(character) && Emoji().Has(character)) return Emoji();
    const Role fallback = quiet ? &FontFiles::quietFallback : &FontFiles::boldFallback;
    // Chinese text in the Poster typeface tries boldFallback, bold, boldFallback again and then
    // emoji; the repeat costs just a lookup.
    for (const Role role : {PrefersFallback(character) ? fallback : own, text, fallback, &FontFiles::emoji})
        if (Font& font = Open(role); font.Has(character)) return font;
    // No font has it, so the typeface's own font will shape it as glyph 0, which
    // Paragraph::HasMissingGlyph looks for.
    return Open(own);
}

}  // namespace Fonts
}  // namespace Engine
