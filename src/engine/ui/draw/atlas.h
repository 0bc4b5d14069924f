#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/sprites/bitmap.h"

namespace Engine {

// Packs the glyphs and pictures in use into one texture, so that the whole UI needs no other.
// It only keeps the books: whoever owns the texture takes the uploads.
class Atlas {
public:
    // One frame must fit, even with a full-screen reveal over a shop full of large pictures.
    static constexpr int kSize = 4096;

    struct Upload {
        Vec2i corner;
        Bitmap bitmap;
    };

    // The texture coordinates of an image at one level of detail, painted if it is new. None when there is no room.
    template <class Paint>
    std::optional<Rect> Find(const void* image, int level, Paint paint) {
        const auto found = places.find({image, level});
        if (found != places.end()) return found->second;
        return isFull ? std::nullopt : Add({image, level}, paint());
    }

    bool IsFull() const { return isFull; }
    void Clear() { *this = {}; }
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    using Key = std::pair<const void*, int>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const void*>{}(key.first) + key.second; }
    };
    struct Shelf {
        int bottom, height, used;
    };

    std::optional<Rect> Add(Key key, const Bitmap& bitmap);
    std::optional<Vec2i> Reserve(int width, int height);

    std::unordered_map<Key, Rect, KeyHash> places;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    bool isFull = false;
};

}  // namespace Engine
