/*
 * Shows one caption out of a list with a short growing tween, then hands its own object back to
 * the pool, by timer or at once through Restore.
 */
#include "game/ui/Text_Ani.h"

#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Tweens.h"

void Text_Ani::Load(const engine::TemplateFields& fields)
{
    text_ArchedText.clear();
    const auto& json = fields.Json();
    if (auto it = json.find("text_ArchedText"); it != json.end() && it->is_array())
        for (const auto& path : *it)
            if (path.is_string())
                text_ArchedText.push_back(fields.Root().Find(path.get<std::string>()));
}

void Text_Ani::SetTextAni(int index)
{
    for (engine::Object* text : text_ArchedText)
        if (text)
            text->SetActive(false);
    // An index outside the list or an empty slot shows no caption, yet the timer below still
    // returns the object.
    if (index >= 0 && index < static_cast<int>(text_ArchedText.size()) && text_ArchedText[static_cast<std::size_t>(index)]) {
        engine::Object& shown = *text_ArchedText[static_cast<std::size_t>(index)];
        shown.SetActive(true);
        // A pop in and a slight lift, so the caption reads as a reward.
        engine::Transform& t = shown.GetTransform();
        t.SetLocalScale({0.3f, 0.3f, 1});
        engine::Tweens::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    ObjectPool* pool = ObjectPool::Instance();
    // The timer holds a handle taken now, not this component, and asks for the pool anew when it
    // fires.
    PoolHandle handle = pool ? pool->HandleOf(GetObject()) : PoolHandle{};
    Invoke([handle] {
        if (ObjectPool* p = ObjectPool::Instance())
            p->Restore(handle);
    }, 1.03f);
}

void Text_Ani::Restore()
{
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(GetObject());
}
