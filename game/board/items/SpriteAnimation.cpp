/*
 * Turns elapsed time into a frame index and changes the sprite only when that index changes.
 * SetFrames has to come before Play, because Play decides from the list whether there is anything
 * to run.
 */
#include "game/board/items/SpriteAnimation.h"

#include "game/board/Item.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"

void SpriteAnimation::Load(const engine::TemplateFields& fields)
{
    m_FramePerSec = fields.Float("framePerSec", m_FramePerSec);
    m_Loop = fields.Bool("loop", m_Loop);
}

void SpriteAnimation::OnCreate()
{
    m_renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    if (!m_renderer)
        m_renderer = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void SpriteAnimation::SetFrames(const std::vector<std::string>& frames) { m_frames = frames; }

void SpriteAnimation::Play()
{
    m_elapsed = 0;
    // With a rate of zero or less the first frame is still shown, but the animation does not run.
    m_playing = !m_frames.empty() && m_FramePerSec > 0;
    if (!m_frames.empty())
        Show(0);
}

void SpriteAnimation::Pause() { m_playing = false; }

void SpriteAnimation::Show(int frame)
{
    m_frame = frame;
    if (!m_renderer)
        m_renderer = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (m_renderer && frame >= 0 && frame < static_cast<int>(m_frames.size()))
        m_renderer->SetSprite(Item::Atlas, m_frames[static_cast<std::size_t>(frame)]);
}

void SpriteAnimation::OnFrame()
{
    if (!m_playing || m_frames.empty())
        return;
    m_elapsed += engine::Time::Delta();
    int count = static_cast<int>(m_frames.size());
    // At 16 frames per second, 0.5 s gives index 8. With six frames a looping run shows 8 % 6 = 2,
    // while a one-shot run stops on frame 5.
    int frame = static_cast<int>(m_elapsed * m_FramePerSec);
    if (frame >= count) {
        if (!m_Loop) {
            Show(count - 1);
            m_playing = false;
            return;
        }
        frame %= count;
    }
    if (frame != m_frame)
        Show(frame);
}
