/*
 * Keeps a cell's drop directions in the active flags of its arrow objects, with no separate list.
 * ArrowOf pairs a direction with the arrow named after the opposite side, and Directions reads the
 * same pairs back, so the two tables must change together.
 */
#include "game/editor/DropEBoard.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UISprite.h"

// R, for example, gives Drop_L. An arrow that was not loaded comes back as null, and Set then does
// nothing.
engine::UISprite* DropEBoard::ArrowOf(DROP_DIR dir) const
{
    switch (dir) {
    case DROP_DIR::U: return Drop_D;
    case DROP_DIR::D: return Drop_U;
    case DROP_DIR::L: return Drop_R;
    case DROP_DIR::R: return Drop_L;
    case DROP_DIR::List: return Drop_Last;
    }
    return nullptr;
}

void DropEBoard::Set(DROP_DIR dir, bool on)
{
    if (engine::UISprite* arrow = ArrowOf(dir))
        arrow->GetObject().SetActive(on);
}

void DropEBoard::Clear()
{
    for (DROP_DIR dir : {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R, DROP_DIR::List})
        Set(dir, false);
}

std::vector<DROP_DIR> DropEBoard::Directions() const
{
    std::vector<DROP_DIR> dirs;
    // Read in a fixed order, not in the order of painting.
    const std::pair<engine::UISprite*, DROP_DIR> order[] = {
        {Drop_U, DROP_DIR::D}, {Drop_D, DROP_DIR::U}, {Drop_L, DROP_DIR::R}, {Drop_R, DROP_DIR::L}, {Drop_Last, DROP_DIR::List}};
    // ActiveSelf is the arrow's own flag, so it still counts while Show has hidden the parent
    // object.
    for (const auto& [arrow, dir] : order)
        if (arrow && arrow->GetObject().ActiveSelf())
            dirs.push_back(dir);
    if (dirs.empty())
        dirs.push_back(DROP_DIR::U);
    return dirs;
}

void DropEBoard::Show(bool shown)
{
    GetObject().SetActive(shown);
}

void DropEBoard::Load(const engine::TemplateFields& fields)
{
    Drop_U = fields.ComponentAt<engine::UISprite>("Drop_U");
    Drop_D = fields.ComponentAt<engine::UISprite>("Drop_D");
    Drop_L = fields.ComponentAt<engine::UISprite>("Drop_L");
    Drop_R = fields.ComponentAt<engine::UISprite>("Drop_R");
    Drop_Last = fields.ComponentAt<engine::UISprite>("Drop_Last");
}
