/*
 * Makes a piece blink by switching between two child objects, one with open eyes and one with
 * closed eyes. Load reads the times and sprite names, OnCreate finds the children, and OnActivate
 * starts the endless CO_Ani task. SetColor picks the sprites for a look, and the active state of
 * the open child is the only record of whether the eyes are open.
 */
#include "game/board/items/ItemEyeAni.h"

#include "game/board/Item.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::vector<std::string> Names(const engine::TemplateFields& fields, const std::string& key)
{
    std::vector<std::string> out;
    auto it = fields.Json().find(key);
    // Entries that are not strings are dropped and later names move up: "a", 5, "b" gives "a" at 0
    // and "b" at 1.
    if (it != fields.Json().end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_string())
                out.push_back(v.get<std::string>());
    return out;
}

const std::string* Entry(const std::vector<std::string>& list, int idx)
{
    if (list.empty())
        return nullptr;
    // With three names, index 2 takes the last one, while 3 and -1 both fall back to entry 0.
    std::size_t i = idx >= 0 && idx < static_cast<int>(list.size()) ? static_cast<std::size_t>(idx) : 0;
    return &list[i];
}

} // namespace

void ItemEyeAni::Load(const engine::TemplateFields& fields)
{
    m_openMinTime = fields.Float("m_openMinTime", m_openMinTime);
    m_openMaxTime = fields.Float("m_openMaxTime", m_openMaxTime);
    m_closeMinTime = fields.Float("m_closeMinTime", m_closeMinTime);
    m_closeMaxTime = fields.Float("m_closeMaxTime", m_closeMaxTime);
    m_openSprite = Names(fields, "m_openSprite");
    m_closeSprite = Names(fields, "m_closeSprite");
}

void ItemEyeAni::OnCreate()
{
    auto find = [this](const char* name) -> engine::SpriteRenderer* {
        engine::Object* child = GetObject().FindChild(name);
        return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    // A renderer that is already set is kept; otherwise the child is looked up, and the pointer
    // stays null when it is missing.
    if (!m_open)
        m_open = find("open");
    if (!m_close)
        m_close = find("closed");
}

void ItemEyeAni::OnActivate() { StartTask(CO_Ani()); }

// ActiveSelf reads the child's own switch, so hiding a parent does not make open eyes count as
// closed.
bool ItemEyeAni::IsOpen() const { return m_open && m_open->GetObject().ActiveSelf(); }

void ItemEyeAni::Show(bool open)
{
    if (m_open)
        m_open->GetObject().SetActive(open);
    if (m_close)
        m_close->GetObject().SetActive(!open);
}

void ItemEyeAni::SetColor(int idx)
{
    if (m_open)
        if (const std::string* name = Entry(m_openSprite, idx))
            m_open->SetSprite(Item::Atlas, *name);
    if (m_close)
        if (const std::string* name = Entry(m_closeSprite, idx))
            m_close->SetSprite(Item::Atlas, *name);
    // The random start keeps pieces that are coloured together from all showing the same eyes.
    Show(engine::Random::Chance());
}

engine::Task ItemEyeAni::CO_Ani()
{
    for (;;) {
        if (IsOpen()) {
            // The close range times the open eyes: by default they stay open 3 to 5 s, then closed
            // 1 to 3 s.
            co_await engine::WaitSeconds{engine::Random::Range(m_closeMinTime, m_closeMaxTime)};
            Show(false);
        } else {
            co_await engine::WaitSeconds{engine::Random::Range(m_openMinTime, m_openMaxTime)};
            Show(true);
        }
    }
}
