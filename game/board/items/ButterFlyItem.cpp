/*
 * Runs the butterfly's bursts, combinations and frame animations. Load reads the frame names for
 * each colour, OnCreate copies them into the shared tables, and FramesOf picks the list for the
 * current colour from those tables. The idle and flight animations both write to the same sprite
 * through Co_PlayFrames, so Animation_Stop has to end one before the other begins.
 */
#include "game/board/items/ButterFlyItem.h"

#include "game/ability/AbilityManager.h"
#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

void ButterFlyItem::Load(const engine::TemplateFields& fields)
{
    Item::Load(fields);
    const nlohmann::json& json = fields.Json();
    auto read = [&json](const std::string& key, Frames& out) {
        auto it = json.find(key);
        // A missing key keeps the list as it was, while an array without strings leaves it empty.
        if (it == json.end() || !it->is_array())
            return;
        out.clear();
        for (const nlohmann::json& name : *it)
            if (name.is_string())
                out.push_back(name.get<std::string>());
    };
    // Template keys count from 1 and the array from 0, so List_IdleAnimSprite_1 fills slot 0.
    for (int i = 0; i < 6; ++i) {
        read("List_IdleAnimSprite_" + std::to_string(i + 1), List_IdleAnimSprite[static_cast<std::size_t>(i)]);
        read("List_FlyAnimSprite_" + std::to_string(i + 1), List_FlyAnimSprite[static_cast<std::size_t>(i)]);
    }
}

void ButterFlyItem::OnCreate()
{
    Item::OnCreate();
    // The tables are static, so once they are filled, the lists of later butterflies no longer
    // change what is shown.
    if (List_IdleFrameInfo.empty())
        List_IdleFrameInfo.assign(List_IdleAnimSprite.begin(), List_IdleAnimSprite.end());
    if (List_FlyFrameInfo.empty())
        List_FlyFrameInfo.assign(List_FlyAnimSprite.begin(), List_FlyAnimSprite.end());
    if (engine::Object* child = GetObject().FindChild("Effect"))
        Effect = child->GetComponent<engine::ParticleSystem>();
    if (Effect)
        Effect->Stop();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color)
{
    Item::Init(board, type, color);
    GetTransform().SetLocalEuler({0, 0, 0});
    if (m_SpriteRender && &m_SpriteRender->GetObject() != &GetObject()) {
        m_SpriteRender->GetTransform().SetLocalPosition({0, 0, 0});
        m_SpriteRender->GetTransform().SetLocalEuler({0, 0, 0});
    }
    // Ends tasks and sparkles left from earlier use, so no old animation writes over the new look.
    Animation_Stop();
}

void ButterFlyItem::Brust(std::function<void()> Complete) { StartTask(Co_Brust(std::move(Complete))); }

engine::Task ButterFlyItem::Co_Brust(std::function<void()> Complete)
{
    if (AbilityManager* ability = AbilityManager::Instance())
        ability->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    else
        Util::Debug::LogError("ButterFlyItem: no ability manager; the piece only bursts");
    // Ability_Butterfly gets no callback, so Complete is called here as soon as the ability call
    // returns, or right after the log when there is no manager.
    if (Complete)
        Complete();
    co_await engine::WaitFrame{};
}

bool ButterFlyItem::CheckCombine(ItemType combinetype) { return combinetype == ItemType::Butterfly; }

void ButterFlyItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    AbilityManager* ability = AbilityManager::Instance();
    // Another partner, or no manager, skips the ability and only completes.
    if (ability && combinetype == ItemType::Butterfly) {
        ability->Ability_ButterflyButterfly(m_Color, std::move(Complete));
        return;
    }
    if (Complete)
        Complete();
}

const ButterFlyItem::Frames* ButterFlyItem::FramesOf(const std::vector<Frames>& table) const
{
    // Colour value 3 reads entry 2. With six lists, values 0 and 7 are out of range and give null,
    // as does a colour whose list is empty.
    int c = static_cast<int>(m_Color);
    if (c < 1 || c > static_cast<int>(table.size()))
        return nullptr;
    const Frames& frames = table[static_cast<std::size_t>(c - 1)];
    return frames.empty() ? nullptr : &frames;
}

void ButterFlyItem::SetSprite(int index)
{
    Item::SetSprite(index);
    // The idle look starts on the first idle frame of the colour.
    if (const Frames* idle = FramesOf(List_IdleFrameInfo); idle && m_SpriteRender)
        m_SpriteRender->SetSprite(Atlas, idle->front());
}

void ButterFlyItem::ResetSprite()
{
    Item::ResetSprite();
    if (m_SpriteRender) {
        // Undoes scale and rotation left on the sprite, so the piece is shown upright at its
        // normal size.
        m_SpriteRender->GetTransform().SetLocalScale({1, 1, 1});
        m_SpriteRender->GetTransform().SetLocalEuler({0, 0, 0});
    }
}

void ButterFlyItem::Animation_Stop()
{
    if (Effect)
        Effect->Stop();
    // This also ends a Co_Brust that is still running, not just the frame animations.
    StopAllTasks();
}

void ButterFlyItem::Animation_Fly()
{
    // Stop first: an idle task left running would write its frames over the flight frames.
    Animation_Stop();
    if (m_Color == ColorType::None) {
        Util::Debug::LogError("ButterFlyItem: a butterfly without colour cannot fly");
        return;
    }
    // At 20 frames a second each frame stays for 0.05 s, and the loop runs until the task is
    // stopped.
    if (const Frames* fly = FramesOf(List_FlyFrameInfo))
        StartTask(Co_PlayFrames(*fly, 20, true));
    if (Effect)
        Effect->Play();
}

engine::Task ButterFlyItem::Animation_Idle()
{
    if (m_Color == ColorType::None)
        co_return;
    for (;;) {
        // Awaiting the frames makes the pause start after the last one: 8 frames take 0.4 s, so a
        // round lasts about 4.4 s.
        if (const Frames* idle = FramesOf(List_IdleFrameInfo))
            co_await Co_PlayFrames(*idle, 20, false);
        // The pause stands outside the if, so a colour without idle frames still waits in each
        // round instead of spinning without end.
        co_await engine::WaitSeconds{4.0f};
    }
}

// The frames are taken by value, so the task has its own copy to read after each wait. The rate
// must be above zero, as it divides the frame time.
engine::Task ButterFlyItem::Co_PlayFrames(Frames frames, float fps, bool loop)
{
    // With no names a looping run would never reach a wait and would hang, so it ends here.
    if (frames.empty() || !m_SpriteRender)
        co_return;
    do {
        for (const std::string& name : frames) {
            m_SpriteRender->SetSprite(Atlas, name);
            co_await engine::WaitSeconds{1.0f / fps};
        }
    } while (loop);
}
