#include "game/ui/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

#include <cmath>

void Rotate::Load(const engine::TemplateFields& fields) { speed = fields.Float("speed", speed); }

void Rotate::OnFrame()
{
    engine::Vec3 e = m_myTransform->LocalEuler();
    // Kept within a turn so the angle never loses precision on a long-open screen.
    e.z = std::fmod(e.z + speed * engine::Time::Delta(), 360.0f);
    m_myTransform->SetLocalEuler(e);
}
