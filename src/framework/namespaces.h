#pragma once

namespace Engine {}
namespace Cfg::IdleGame {
using namespace Engine;
}

// The kit: what any game of ours stands on.
namespace PellixQuenby {
using namespace Engine;
}

// The game.
namespace Pellix {
using namespace Engine;
using namespace PellixQuenby;
using namespace Cfg::IdleGame;
}  // namespace Pellix
