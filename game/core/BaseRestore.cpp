/*
 * Sends an object back to its pool, at once or through a delayed call that holds a pool handle.
 */
#include "game/core/BaseRestore.h"

#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"

void BaseRestore::SetRestoreTime(float seconds)
{
    CancelInvoke(m_Pending);
    ObjectPool* pool = ObjectPool::Instance();
    const PoolHandle handle = pool ? pool->HandleOf(GetObject()) : PoolHandle{GetObject().Id(), 0};
    m_Pending = Invoke(
        [handle] {
            // Looked up again, as the pool may be gone by the time the delay ends.
            if (ObjectPool* current = ObjectPool::Instance())
                current->Restore(handle);
        },
        seconds);
}

void BaseRestore::Restore()
{
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(GetObject());
}
