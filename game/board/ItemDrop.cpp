/*
 * Moves a piece frame by frame toward a goal and decides on arrival what happens to its speed.
 * Co_ItemDrop asks Accelerate for the speed and Arrive whether the goal is reached. The speed
 * lives in the members, not in the coroutine, so a fall through several cells continues smoothly
 * until Init resets it.
 */
#include "game/board/ItemDrop.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/core/SoundManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace {

// Diagonal falls accelerate by the diagonal's length.
constexpr float SideFactor = 1.4142135f;

// These values apply when there is no ItemManager. Settings is called again for every step, so
// changed manager values take effect during a fall.
struct Motion {
    float createStart = 7.4f, existStart = 0.6f, createAccel = 0.04f, existAccel = 0.07f, maxSpeed = 16.0f;
};

Motion Settings()
{
    Motion m;
    if (ItemManager* im = ItemManager::Instance()) {
        m.createStart = im->CreateStartSpeed;
        m.existStart = im->ExistStartSpeed;
        m.createAccel = im->CreateAccel;
        m.existAccel = im->ExistAccel;
        m.maxSpeed = im->MaxSpeed;
    }
    return m;
}

} // namespace

void ItemDrop::Init()
{
    Motion m = Settings();
    C_Speed = m.createStart;
    E_Speed = m.existStart;
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
}

void ItemDrop::Copy(const ItemDrop& ida)
{
    C_Speed = ida.C_Speed;
    E_Speed = ida.E_Speed;
    Accel = ida.Accel;
    CreateDrop = ida.CreateDrop;
    FirstBoardDrop = ida.FirstBoardDrop;
}

// Until Init or the first cell ends it, Accel itself grows, so the speed climbs ever faster: with
// the defaults an existing piece goes from 0.6 to 0.67, 0.81 and 1.02 in three calls. CreateDrop
// takes precedence over FirstBoardDrop.
float ItemDrop::Accelerate(bool side)
{
    Motion m = Settings();
    float factor = side ? SideFactor : 1.0f;
    if (CreateDrop) {
        Accel += m.createAccel * factor;
        C_Speed = std::min(C_Speed + Accel, m.maxSpeed);
        return C_Speed;
    }
    if (FirstBoardDrop) {
        Accel += m.existAccel * factor;
        E_Speed = std::min(E_Speed + Accel, m.maxSpeed);
        return E_Speed;
    }
    // Past its first cell the piece gains a constant increment.
    E_Speed = std::min(E_Speed + m.existAccel, m.maxSpeed);
    return E_Speed;
}

// Tests only the axis of the fall, and passing the goal counts, so a long frame cannot step over
// it.
bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item* item, const engine::Vec3& des)
{
    engine::Vec3 p = item->GetTransform().Position();
    switch (drop_Dir) {
    case DROP_DIR::U: return p.y <= des.y;
    case DROP_DIR::D: return p.y >= des.y;
    case DROP_DIR::L: return p.x >= des.x;
    case DROP_DIR::R: return p.x <= des.x;
    default: return false;
    }
}

engine::Task ItemDrop::Co_ItemDrop(Item* item, engine::Vec3 des, bool Create, bool side, Board* bd,
    std::function<void()> onComplete, DROP_DIR drop_Dir)
{
    // Only ever set here, never cleared: a created piece keeps its faster speed through later
    // cells until Init.
    if (Create)
        CreateDrop = true;
    engine::Transform& t = item->GetTransform();
    engine::Vec3 start = t.Position();
    engine::Vec3 dir = (des - start).Normalized();

    for (;;) {
        float dt = engine::Time::Delta();
        float speed = Accelerate(side);
        engine::Vec3 p = t.Position() + dir * (dt * speed);
        t.SetPosition(p);
        float dist = engine::Distance(p, des);
        // Far past the goal counts as arrived, so a piece never flies off for ever.
        if (Arrive(drop_Dir, item, des) || dist > 10.0f || (!bd && dist < 0.2f))
            break;
        co_await engine::WaitFrame{};
    }

    engine::Vec3 p = t.Position();
    // Removes any overshoot. A Rainbow piece keeps its own depth.
    t.SetPosition({des.x, des.y, item->m_ItemType == ItemType::Rainbow ? p.z : des.z});

    if (!bd) {
        Init();
    } else if (bd->CheckLastDrop()) {
        SoundManager::Instance().PlayEffect("drop");
        item->ListDropAnim(drop_Dir);
        Init();
    } else {
        // The fall goes on, so the speed is kept and later steps use the constant increment.
        FirstBoardDrop = false;
        // A created piece that finds a piece in a cell fed by this one drops back to the slow
        // starting speed of existing pieces.
        if (CreateDrop)
            for (Board* g : bd->GravityReference())
                if (g && g->m_item) {
                    Init();
                    break;
                }
    }
    // Called last, when position and fall state are settled, so the callback can start the next
    // fall.
    if (onComplete)
        onComplete();
}
