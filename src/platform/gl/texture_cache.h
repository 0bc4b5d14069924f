#pragma once

namespace Engine {
class Texture;
}

namespace Platform {

// Binds the texture to a unit, first uploading whatever was applied since it was last drawn.
void BindTexture(const Engine::Texture& texture, int unit = 0);

}  // namespace Platform
