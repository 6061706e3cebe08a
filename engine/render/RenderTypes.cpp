/*
 * Binds template type names to the component classes they stand for, in one static function that
 * keeps no state of its own.
 */
#include "engine/render/RenderTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RenderTypes::Register()
{
    // The string is independent of the class name: renaming a class here leaves the name templates
    // use as it was.
    Template::Register<SpriteRenderer>("SpriteRenderer");
    Template::Register<MeshRenderer>("MeshRenderer");
    Template::Register<ParticleSystem>("ParticleSystem");
    Template::Register<LineRenderer>("LineRenderer");
    Template::Register<TrailRenderer>("TrailRenderer");
    Template::Register<Animator>("Animator");
    Template::Register<ClipPlayer>("ClipPlayer");
    Template::Register<AudioSource>("AudioSource");
}

} // namespace engine
