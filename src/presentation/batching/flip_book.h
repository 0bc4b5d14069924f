#pragma once

#include <map>

#include "engine/render/mesh_renderer.h"
#include "framework/core/singleton.h"

namespace Pellix {

// One animated quad, and the run of the sheet's frames that it shows.
struct PellixFlipBookInfo {
    int startIndex = 0, frameCount = 1;
    Ref<MeshRenderer> quad;
    int curIndex = 0;
};

// Draws all flip-books as one mesh, on one clock, from one sheet whose frames run in rows from the top left.
class PellixFlipBookManager : public Singleton<PellixFlipBookManager> {
public:
    // Ids are never used twice.
    int Register(PellixFlipBookInfo info);
    void Unregister(int id);
    void UnregisterAll();
    int FlipBookCount() const { return Count(flipBookInfos); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    bool AdvanceFrames();
    void RebuildGeometry();
    void WriteUvs() const;

    float playSpeed = 1;
    int row = 1, col = 1;
    MaterialPtr material;

    Ref<MeshRenderer> renderer;
    std::map<int, PellixFlipBookInfo> flipBookInfos;
    bool isDirty = false;
    double timeElapsed = 0;
    int flipBookIndex = 0;

    FIELDS(playSpeed, row, col, material);
};

// A small animated sign: <flip-book size="2 1" startIndex="4" frameCount="4"/>. The manager draws it.
class PellixFlipBook : public Component {
public:
    // Plays one of the sheet's `reels` runs of `frameCount` frames, such as one of a screen's films; any number picks
    // one, so that a movie's id can.
    void PlayReel(int reel);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int startIndex = 0, frameCount = 1, reels = 1;
    int flipBookIndex = -1;

    FIELDS(startIndex, frameCount, reels);
};

}  // namespace Pellix
