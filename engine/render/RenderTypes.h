#pragma once

namespace engine {

// Makes the drawing and sound components known to templates by their type names
// (SpriteRenderer, MeshRenderer, ParticleSystem, LineRenderer, TrailRenderer, Animator,
// ClipPlayer, AudioSource). Call once at start.
class RenderTypes {
public:
    // Registers every type listed above.
    static void Register();
};

} // namespace engine
