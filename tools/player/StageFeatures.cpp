/*
 * Turns a stage's data into a sorted set of feature names and into two short texts for the report.
 * Of gathers names from the items, panels, drop directions and missions, then passes the same set
 * to BeltFeatures, which adds what the conveyor belts look like. Summary filters and shortens what
 * Of returns, while Missions reads the mission list directly.
 */
#include "tools/player/StageFeatures.h"

#include "game/core/ConveyerBeltInfo.h"

#include "engine/io/EnumNames.h"

#include <map>

namespace {

bool IsCreator(PanelType t)
{
    // Both ends of the range count: -20 and -28 are creators, -19 and -29 are not.
    const int v = static_cast<int>(t);
    return (v <= -20 && v >= -28) || t == PanelType::Creator_Empty;
}

// Follows each belt from its Start; a belt whose End sits beside its Start is a loop.
void BeltFeatures(const Stage& stage, std::set<std::string>& out)
{
    // Keyed by cell index, nine cells to a row, so a neighbour is found by arithmetic. Belt text
    // that does not parse leaves its cell out.
    std::map<int, ConveyerBeltInfo> cells;
    for (int i = 0; i < 81; ++i)
        for (const PanelData& p : stage.panels[static_cast<std::size_t>(i)].listinfo)
            if (p.paneltype == PanelType::ConveyerBelt)
                if (auto info = ConveyerBeltInfo::FromText(p.addData.value_or("")))
                    cells[i] = *info;
    if (cells.empty())
        return;
    // The result may lie off the board: Top from cell 4 gives -5, so the caller checks the range.
    auto step = [](int i, ConveyerBeltDir d) {
        switch (d) {
        case ConveyerBeltDir::Left: return i - 1;
        case ConveyerBeltDir::Top: return i - 9;
        case ConveyerBeltDir::Right: return i + 1;
        case ConveyerBeltDir::Bottom: return i + 9;
        }
        return i;
    };
    for (const auto& [i, info] : cells) {
        // Relies on the numeric values of ConveyerBeltDir: a difference of two counts as straight,
        // anything else as a corner.
        const bool straight = std::abs(static_cast<int>(info.Dir_In) - static_cast<int>(info.Dir_Out)) == 2;
        out.insert(straight ? "belt:straight" : "belt:corner");
        // Only an End cell decides between loop and open, by looking one step along its way out.
        if (info.Type == ConveyerBeltType::End) {
            const int next = step(i, info.Dir_Out);
            auto start = cells.find(next);
            if (next >= 0 && next < 81 && start != cells.end() && start->second.Type == ConveyerBeltType::Start)
                out.insert("belt:loop");
            else
                out.insert("belt:open");
        }
    }
}

} // namespace

std::set<std::string> StageFeatures::Of(const Stage& stage)
{
    std::set<std::string> out;
    for (ItemType t : stage.items)
        out.insert("item:" + engine::EnumToString(t));
    for (std::size_t i = 0; i < stage.panels.size(); ++i)
        for (const PanelData& p : stage.panels[i].listinfo) {
            out.insert("panel:" + engine::EnumToString(p.paneltype));
            // A creator gets two names; Summary drops this one so that it is not listed twice.
            if (IsCreator(p.paneltype))
                out.insert("creator:" + engine::EnumToString(p.paneltype));
            if (p.paneltype == PanelType::Warp_In)
                out.insert("warp");
            // A tablet's shape is on its anchor, the cell whose value is its own index.
            if (p.paneltype == PanelType::Stele && p.value == static_cast<int>(i))
                out.insert("stele:" + engine::EnumToString(static_cast<SteleType>(p.defence)));
        }
    if (stage.DropDirs)
        for (const std::vector<DROP_DIR>& dirs : *stage.DropDirs) {
            for (DROP_DIR d : dirs)
                out.insert("drop:" + engine::EnumToString(d));
            if (dirs.size() > 1)
                out.insert("drop:several");
        }
    for (const MissionInfo& m : stage.missionInfo)
        out.insert("mission:" + engine::EnumToString(m.type));
    BeltFeatures(stage, out);
    return out;
}

std::string StageFeatures::Summary(const Stage& stage)
{
    static const std::set<std::string> plain = {"item:Normal", "item:None", "panel:Default_Full", "drop:U"};
    std::string text;
    for (const std::string& f : Of(stage)) {
        if (plain.count(f) || f.rfind("mission:", 0) == 0 || f.rfind("creator:", 0) == 0)
            continue;
        // "warp" has no colon: find gives npos, adding 1 wraps to 0, and the whole name is kept.
        std::string shown = f == "panel:Default_Empty" ? "holes" : f.substr(f.find(':') + 1);
        // These keep their prefix, since "L" or "open" alone would not say what it describes.
        if (f.rfind("drop:", 0) == 0 || f.rfind("belt:", 0) == 0)
            shown = f;
        text += (text.empty() ? "" : ", ") + shown;
    }
    return text.empty() ? "plain" : text;
}

std::string StageFeatures::Missions(const Stage& stage)
{
    std::string text;
    for (const MissionInfo& m : stage.missionInfo)
        text += (text.empty() ? "" : ", ") + engine::EnumToString(m.type) + " " +
            engine::EnumToString(m.kind) + " " + std::to_string(m.count);
    return text;
}
