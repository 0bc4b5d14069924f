#pragma once

#include <vector>

#include "engine/assets/node.h"

namespace Content {

// Times are in beats.
struct Note {
    double start, length;
    int key;
};

struct Part {
    // A General MIDI program, or a drum kit.
    int program = 0;
    bool isDrums = false;
    int velocity = 80;
    int pan = 64;
    std::vector<Note> notes;
};

// A piece of music or a sound effect; docs/sound.md has the notation.
struct Score {
    static Score Read(const Engine::Node& node);
    // Swing moves every second eighth late.
    double SecondsAt(double beat) const;

    double tempo = 120;
    double swing = 0.5;
    // A loop is exactly this long, and what rings on past its end sounds at its start.
    double beats = 0;
    bool isLoop = false;
    // The loudest sample, 0..1.
    float peak = 0.6f;
    std::vector<Part> parts;
};

}  // namespace Content
