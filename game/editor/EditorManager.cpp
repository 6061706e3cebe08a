/*
 * Runs the stage editor: it builds the grid of cells, paints a stored stage into them, and writes
 * the edited stage to disk or hands it to the game scene. CSD is the working copy, fed by the
 * cells and the spawn toggles; saving trims a copy of it. OnCreate must find the scene's parts
 * before OnBegin spawns the cells and loads the stage. Panels and pieces are painted through
 * palette entries, made on demand where the palette has none.
 */
#include "game/editor/EditorManager.h"

#include "game/board/ItemTable.h"
#include "game/board/PanelTable.h"
#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/MatchDefine.h"
#include "game/core/TableDataManager.h"
#include "game/editor/CompManager.h"
#include "game/editor/DropComp.h"
#include "game/editor/EBoard.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/EtcComp.h"
#include "game/editor/ItemComp.h"
#include "game/editor/PanelComp.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

#include <algorithm>

namespace {

constexpr int Width = MatchDefine::MaxX;
constexpr int CellCount = MatchDefine::MaxX * MatchDefine::MaxY;

// The toggle rows and master toggles, in TOGGLE_TYPE order.
const char* const RowNames[8] = {"DefaultDropSpawn", "FoodDropSpawn", "SpiralDropSpawn", "DonutDropSpawn",
    "TimeBombDropSpawn", "MysterytDropSpawn", "ChameleonDropSpawn", "KeyDropSpawn"};
// Position k here, in RowNames, in the lists of OnCreate and in Rows() means the same kind;
// reorder one alone and a master toggle drives the wrong row.
const char* const TypeNames[8] = {"DEFAULT", "FOOD", "SPIRAL", "DONUT", "TIMEBOMB", "MYSTERY", "CHAMELEON", "KEY"};

} // namespace

void EditorManager::Load(const engine::TemplateFields& fields)
{
    EBoard_Template = fields.String("EBoard_Template", EBoard_Template);
    CellWidth = fields.Float("CellWidth", CellWidth);
    CellHight = fields.Float("CellHight", CellHight);
    m_Set = fields.Int("m_Set", m_Set);
    m_Stage = fields.Int("m_Stage", m_Stage);
    m_SaveButton = fields.ComponentAt<engine::UIButton>("saveButton");
    m_NewButton = fields.ComponentAt<engine::UIButton>("newButton");
    m_PlayButton = fields.ComponentAt<engine::UIButton>("playButton");
    NoticeText = fields.ComponentAt<engine::UILabel>("noticeText");
    StageText = fields.ComponentAt<engine::UILabel>("stageText");
}

void EditorManager::OnCreate()
{
    s_Instance = this;
    engine::Object& self = GetObject();
    if (engine::Object* label = self.Find("TextInfo"))
        TextInfo = label->GetComponent<engine::UILabel>();
    EditorField = self.Find("EditorField");
    if (engine::Object* groups = self.Find("CheckGroups")) {
        if (engine::Object* sw = groups->FindChild("ToggleSwitch")) {
            ToggleSwitch = sw->GetComponent<engine::UIToggle>();
            if (engine::Object* xy = sw->FindChild("XroY"))
                ToggleSwitchText = xy->GetComponent<engine::UILabel>();
        }
        std::vector<engine::UIToggle*>* lists[8] = {&List_Toggle_Default, &List_Toggle_Food, &List_Toggle_Spiral,
            &List_Toggle_Donut, &List_Toggle_TimeBomb, &List_Toggle_Mystery, &List_Toggle_Chameleon, &List_Toggle_Key};
        for (int k = 0; k < 8; ++k) {
            lists[k]->clear();
            if (engine::Object* row = groups->FindChild(RowNames[k]))
                for (std::size_t c = 0; c < row->ChildCount(); ++c)
                    if (auto* toggle = row->Child(c)->GetComponent<engine::UIToggle>())
                        lists[k]->push_back(toggle);
            if (engine::Object* all = groups->Find(std::string("AllCheckGroups/") + TypeNames[k]))
                if (auto* master = all->GetComponent<engine::UIToggle>())
                    master->Changed().Add([this, k](bool) { clickAllCheckToggle(k); });
        }
    }
    if (m_SaveButton)
        m_SaveButton->AddOnClick([this](engine::Object&) { SaveStage(); });
    if (m_NewButton)
        m_NewButton->AddOnClick([this](engine::Object&) { NewStage(); });
    if (m_PlayButton)
        m_PlayButton->AddOnClick([this](engine::Object&) { PlayGame(); });
}

void EditorManager::OnBegin()
{
    CreateCells();
    LoadStage();
}

void EditorManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
    // Whatever leaves the scene, no entry of it stays registered.
    CompManager::Destory_Comp();
    // The drag state is static in EBoard and outlives the scene, so without this the list would
    // keep pointers to cells that are gone.
    EBoard::List_EBoard.clear();
    EBoard::isDown = false;
    EBoard::isLeftDown = true;
}

void EditorManager::OnFrame()
{
    isControl = engine::Input::Get().ModifierHeld(engine::Input::LeftControl);
    // Order matters on a switch: the boxes are saved while ToggleOn still names the axis they
    // show, then it flips, then the other axis is loaded. Flipping first would store the X boxes
    // as Y lines.
    if (ToggleSwitch && ToggleSwitch->Value() != ToggleOn) {
        ToggleBoxSave();
        ToggleOn = ToggleSwitch->Value();
        ToggleBoxLoad();
        if (ToggleSwitchText)
            ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
    }
}

// Drop arrows are shown only while a drop entry is selected. Null is accepted: dynamic_cast gives
// null for it, so the arrows go off and nothing is selected.
void EditorManager::SetSelectComp(Comp* comp)
{
    const bool drop = dynamic_cast<DropComp*>(comp) != nullptr;
    for (EBoard* cell : m_ListEBoard)
        cell->ShowDrop(drop);
    m_SelectComp = comp;
}

void EditorManager::CreateCells()
{
    for (EBoard* cell : m_ListEBoard)
        cell->GetObject().Destroy();
    m_ListEBoard.clear();
    if (!EditorField)
        return;
    // New cells must match the current selection, as SetSelectComp reaches only the cells that
    // existed when it ran.
    const bool drop = dynamic_cast<DropComp*>(m_SelectComp) != nullptr;
    for (int i = 0; i < MatchDefine::MaxY; ++i) {
        for (int j = 0; j < Width; ++j) {
            engine::Object* object = engine::Template::Spawn(EBoard_Template, EditorField);
            EBoard* cell = object ? object->GetComponent<EBoard>() : nullptr;
            if (!cell) {
                Util::Debug::LogError("editor cell template " + EBoard_Template + " has no EBoard");
                if (object)
                    object->Destroy();
                continue;
            }
            object->SetLayer(EditorField->Layer(), true);
            // Rows grow downwards, hence the minus: with CellWidth and CellHight at 80, column 2
            // of row 1 sits at (160, -80).
            object->GetTransform().SetLocalPosition({CellWidth * j, -CellHight * i, 0});
            object->GetTransform().SetLocalScale({1, 1, 1});
            cell->X = j;
            cell->Y = i;
            cell->INDEX = Width * i + j;
            cell->Edit_Mgr = this;
            cell->ShowDrop(drop);
            m_ListEBoard.push_back(cell);
        }
    }
}

EBoard* EditorManager::GetEBoard(int index) const
{
    if (index < 0 || index >= CellCount || static_cast<std::size_t>(index) >= m_ListEBoard.size())
        return nullptr;
    return m_ListEBoard[index];
}

// Tries three sources and takes the first that yields a stage: the play stage held by DataManager,
// the file at StageFilePath, then DataManager::LoadStage. An empty result makes the caller paint a
// fresh stage.
std::optional<Stage> EditorManager::ReadStage() const
{
    if (std::optional<Stage> played = DataManager::TakePlayStage(m_Stage, m_Set))
        return played;
    const std::string file = DataManager::StageFilePath(m_Stage, m_Set);
    if (std::optional<Stage> plain = DataManager::LoadFromFile<Stage>(file))
        return plain;
    return DataManager::LoadStage(m_Stage, m_Set);
}

void EditorManager::LoadStage()
{
    std::optional<Stage> loaded = ReadStage();
    if (!loaded) {
        Util::Debug::LogWarning("editor: stage " + std::to_string(m_Stage) + " not found; a new one is painted");
        loaded = FreshStage();
    }
    // CSD is replaced before the cells are reset, because Reset ties each cell to the editor's
    // stage and wipes the layers and numbers that are set below.
    CSD = std::move(*loaded);
    for (EBoard* cell : m_ListEBoard)
        cell->Reset();
    // A stage without gravity is saved without directions; each cell then starts with the single
    // direction U, which SaveStage counts as no gravity.
    if (!CSD.DropDirs || CSD.DropDirs->empty())
        CSD.DropDirs = std::vector<std::vector<DROP_DIR>>(CellCount, {DROP_DIR::U});

    for (EBoard* cell : m_ListEBoard) {
        const int i = cell->INDEX;
        cell->IninDropDir((*CSD.DropDirs)[i]);
        for (const PanelData& panel : CSD.panels[i].listinfo) {
            // SetPanel receives only the entry, so the pair number, the belt and the stele value
            // must be in the cell's fields before it is called.
            if (panel.paneltype == PanelType::Warp_In || panel.paneltype == PanelType::Warp_Out)
                cell->PanelT_Value = panel.value;
            if (panel.paneltype == PanelType::ConveyerBelt && panel.addData)
                if (std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(*panel.addData))
                    cell->m_ConveyerBeltInfo = *info;
            if (panel.paneltype == PanelType::Stele)
                cell->PanelB_Value = panel.value;
            // False holds back the write to the stage: saving here would rewrite CSD while this
            // cell's panel list is still being walked.
            cell->SetPanel(PanelEntry(panel.paneltype, panel.defence), false);
        }
        cell->ClearItem();
        if (CSD.items[i] != ItemType::None)
            cell->SetItem(ItemEntry(CSD.items[i], CSD.colors[i]), false);
        cell->ShowFocus(std::find(CSD.focus.begin(), CSD.focus.end(), i) != CSD.focus.end());
    }
    ToggleBoxLoad();
    TextInfoUpdate();
    if (StageText)
        StageText->SetText("#" + std::to_string(m_Stage));
}

// Pairs each toggle list with its X line and optional Y line. The rows hold pointers into CSD, so
// writing through one changes the stage directly. Keep the order of TypeNames, as
// clickAllCheckToggle indexes by it.
std::vector<EditorManager::Row> EditorManager::Rows()
{
    return {
        {&List_Toggle_Default, &CSD.defaultSpawnLine, &CSD.defaultSpawnLineY},
        {&List_Toggle_Food, &CSD.foodSpawnLine, &CSD.foodSpawnLineY},
        {&List_Toggle_Spiral, &CSD.SpiralSpawnLine, &CSD.SpiralSpawnLineY},
        {&List_Toggle_Donut, &CSD.DonutSpawnLine, &CSD.DonutSpawnLineY},
        {&List_Toggle_TimeBomb, &CSD.TimeBombSpawnLine, &CSD.TimeBombSpawnLineY},
        {&List_Toggle_Mystery, &CSD.MysterySpawnLine, &CSD.MysterySpawnLineY},
        {&List_Toggle_Chameleon, &CSD.ChameleonSpawnLine, &CSD.ChameleonSpawnLineY},
        {&List_Toggle_Key, &CSD.KeySpawnLine, &CSD.KeySpawnLineY},
    };
}

// Copies the boxes into the lines of the axis ToggleOn names, X when true and Y when false. The
// other axis is left untouched.
void EditorManager::ToggleBoxSave()
{
    for (Row& row : Rows()) {
        std::vector<bool>* line = row.x;
        if (!ToggleOn) {
            // A stage saved without gravity has no Y lines; switching to them starts them.
            if (!row.y->has_value())
                row.y->emplace(MatchDefine::MaxY, true);
            line = &**row.y;
        }
        // Stops at the shorter of the two: with 10 toggles and a line of 9 entries, the tenth
        // toggle is ignored and the line keeps its length.
        for (std::size_t k = 0; k < row.toggles->size() && k < line->size(); ++k)
            (*line)[k] = (*row.toggles)[k]->Value();
    }
}

void EditorManager::ToggleBoxLoad()
{
    for (Row& row : Rows()) {
        // Y lines a stage does not carry show all on, as a fresh stage has them.
        const std::vector<bool> allOn(MatchDefine::MaxY, true);
        const std::vector<bool>& line = ToggleOn ? *row.x : row.y->has_value() ? **row.y : allOn;
        for (std::size_t k = 0; k < row.toggles->size() && k < line.size(); ++k)
            (*row.toggles)[k]->SetValue(line[k]);
    }
}

// Gives the boxes of one row the value their master toggle now has. Only boxes change here; CSD
// follows at the next ToggleBoxSave, on an axis switch or a save.
void EditorManager::clickAllCheckToggle(int idxType)
{
    if (idxType < 0 || idxType >= 8)
        return;
    engine::Object* master = GetObject().Find(std::string("CheckGroups/AllCheckGroups/") + TypeNames[idxType]);
    engine::UIToggle* toggle = master ? master->GetComponent<engine::UIToggle>() : nullptr;
    if (!toggle)
        return;
    // Rows() returns a temporary, but toggles points at a list the editor owns, so the loop stays
    // valid once the temporary is gone.
    for (engine::UIToggle* t : *Rows()[idxType].toggles)
        t->SetValue(toggle->Value());
}

// Counts from scratch on each call, so there is no running total to keep in step with edits.
// Normal pieces, Default_Full panels and the PanelD layer are left out.
void EditorManager::TextInfoUpdate()
{
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
    auto add = [](auto& map, auto key) {
        if (++map[key] <= 0)
            map.erase(key);
    };
    for (EBoard* cell : m_ListEBoard) {
        if (cell->Item_Comp && cell->Item_Comp->m_ItemType != ItemType::Normal)
            add(Dic_TextInfo_Item, cell->Item_Comp->m_ItemType);
        for (PanelComp* layer : {cell->PanelB_Comp, cell->PanelF_Comp, cell->PanelUn_Comp, cell->PanelUp_Comp, cell->PanelT_Comp})
            if (layer && layer->m_PanelType != PanelType::Default_Full)
                add(Dic_TextInfo_Panel, layer->m_PanelType);
    }
    ShowCounts();
    if (!TextInfo)
        return;
    std::string text;
    auto line = [&](std::string_view name, int count) {
        text += std::string(name) + "\n<color=yellow>" + std::to_string(count) + "</color>\n";
    };
    for (const auto& [kind, count] : Dic_TextInfo_Item)
        line(EditorTexts::Name(kind), count);
    for (const auto& [kind, count] : Dic_TextInfo_Panel)
        line(EditorTexts::Name(kind), count);
    TextInfo->SetText(text);
}

// Fills the child slots of Counts in order, pieces first and panels after them. With three kinds
// and five slots, slots 0 to 2 are filled and 3 and 4 are hidden; kinds beyond the last slot are
// not shown.
void EditorManager::ShowCounts()
{
    engine::Object* counts = GetObject().FindChild("Counts");
    if (!counts)
        return;
    // The picture of a kind is that of its first palette entry.
    std::vector<std::pair<const engine::UISprite*, int>> shown;
    for (const auto& [kind, count] : Dic_TextInfo_Item) {
        // The init-capture copies the key, because a structured binding cannot be captured by name
        // before C++20.
        auto it = std::find_if(CompManager::m_ListItemComp.begin(), CompManager::m_ListItemComp.end(),
            [type = kind](const ItemComp* c) { return c->m_ItemType == type; });
        shown.emplace_back(it == CompManager::m_ListItemComp.end() ? nullptr : (*it)->m_Image, count);
    }
    for (const auto& [kind, count] : Dic_TextInfo_Panel) {
        auto it = std::find_if(CompManager::m_ListPanelComp.begin(), CompManager::m_ListPanelComp.end(),
            [type = kind](const PanelComp* c) { return c->m_PanelType == type; });
        shown.emplace_back(it == CompManager::m_ListPanelComp.end() ? nullptr : (*it)->m_Image, count);
    }
    for (std::size_t k = 0; k < counts->ChildCount(); ++k) {
        engine::Object* slot = counts->Child(k);
        slot->SetActive(k < shown.size());
        if (k >= shown.size())
            continue;
        auto* picture = slot->GetComponent<engine::UISprite>();
        if (picture && shown[k].first) {
            picture->SetSprite(shown[k].first->AtlasName(), shown[k].first->SpriteName());
            picture->SetColor(shown[k].first->GetColor());
        }
        if (engine::Object* number = slot->FindChild("N"))
            if (auto* label = number->GetComponent<engine::UILabel>())
                label->SetText(std::to_string(shown[k].second));
    }
}

// Returns true only once the stage is written; on false m_Saved keeps its earlier value.
bool EditorManager::SaveStage()
{
    // Box changes made since the last axis switch exist only in the toggles, so they are gathered
    // before the copy is taken.
    ToggleBoxSave();
    if (!CSD.DropDirs || CSD.DropDirs->size() != static_cast<std::size_t>(CellCount))
        CSD.DropDirs = std::vector<std::vector<DROP_DIR>>(CellCount, {DROP_DIR::U});
    // One direction other than U in a single cell is enough to make the whole stage use gravity;
    // an empty list counts as none.
    bool gravity = false;
    for (const std::vector<DROP_DIR>& dirs : *CSD.DropDirs)
        gravity = gravity || std::any_of(dirs.begin(), dirs.end(), [](DROP_DIR d) { return d != DROP_DIR::U; });
    CSD.isUseGravity = gravity;
    // The grid keeps its arrows; only the written stage drops what a stage without gravity lacks.
    Stage out = CSD;
    if (!gravity) {
        out.DropDirs.reset();
        out.defaultSpawnLineY.reset();
        out.foodSpawnLineY.reset();
        out.SpiralSpawnLineY.reset();
        out.DonutSpawnLineY.reset();
        out.TimeBombSpawnLineY.reset();
        out.MysterySpawnLineY.reset();
        out.ChameleonSpawnLineY.reset();
        out.KeySpawnLineY.reset();
    }
    // A stage the game would refuse is not written; what is on disk stays as it was.
    if (std::optional<std::string> fault = out.Validate()) {
        Util::Debug::LogError("editor: stage " + std::to_string(m_Stage) + " not saved: " + *fault);
        Notice(EditorTexts::RefusalText(*fault));
        return false;
    }
    if (!DataManager::SaveStage(m_Stage, out, m_Set)) {
        Util::Debug::LogError("editor: cannot write " + DataManager::StageFilePath(m_Stage, m_Set));
        Notice(EditorTexts::Text(EditorTexts::NotWritten));
        return false;
    }
    // Kept only after the write succeeded; PlayGame hands over this trimmed stage, not CSD.
    m_Saved = std::move(out);
    Notice(EditorTexts::Text(EditorTexts::Saved));
    return true;
}

bool EditorManager::NewStage()
{
    if (!DataManager::SaveStage(m_Stage, FreshStage(), m_Set)) {
        Util::Debug::LogError("editor: cannot write " + DataManager::StageFilePath(m_Stage, m_Set));
        Notice(EditorTexts::Text(EditorTexts::NotWritten));
        return false;
    }
    Notice(EditorTexts::Text(EditorTexts::NewWritten));
    return true;
}

void EditorManager::PlayGame()
{
    // A stage that cannot be saved cannot be played either.
    if (!SaveStage() || !m_Saved)
        return;
    // DataManager carries the stage across the scene change, so it is set before LoadScene.
    DataManager::SetPlayStage(m_Stage, m_Set, *m_Saved);
    Destory_Scene();
    engine::Engine::Get().LoadScene("Threematch");
}

// Each cell gets one Default_Full panel and a Normal piece of colour Rnd. Five X spawn lines are
// switched on; the mystery, chameleon and key lines keep what a default Stage holds.
Stage EditorManager::FreshStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {PanelData{PanelType::Default_Full, -1, 0, std::nullopt}};
    stage.items.assign(CellCount, ItemType::Normal);
    stage.colors.assign(CellCount, ColorType::Rnd);
    for (std::vector<bool>* line : {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
             &stage.DonutSpawnLine, &stage.TimeBombSpawnLine})
        line->assign(MatchDefine::MaxX, true);
    stage.appearColor.assign(MatchDefine::MaxColor, true);
    stage.missionInfo.clear();
    return stage;
}

// Made on first use and then reused. It is inactive, so the entries parented to it are not drawn.
engine::Object& EditorManager::UnlistedHolder()
{
    if (!m_Unlisted) {
        m_Unlisted = &GetObject().GetScene()->CreateObject("Unlisted", &GetObject());
        m_Unlisted->SetActive(false);
    }
    return *m_Unlisted;
}

namespace {

// The picture of a layer count, colour or shape: entry n - 1 of the kind's list, kept in range.
std::string PictureOf(const std::vector<std::string>& sprites, int n)
{
    if (sprites.empty())
        return {};
    // Here n counts from 1: with two pictures, n = 2 gives index 1, n = 5 is clamped to index 1 as
    // well, and 0 or -1 give index 0. The clamp needs a non-empty list, hence the early return.
    return sprites[static_cast<std::size_t>(std::clamp(n - 1, 0, static_cast<int>(sprites.size()) - 1))];
}

} // namespace

template <typename Entry>
Entry* EditorManager::MakeUnlisted(const std::string& what, const std::string& picture)
{
    // A stage may hold what the palette does not offer; an entry is made so nothing is lost.
    Util::Debug::LogWarning("editor: no palette entry for " + what + "; one is made");
    engine::Object& object = GetObject().GetScene()->CreateObject("Unlisted", &UnlistedHolder());
    object.AddComponent<engine::UISprite>().SetSprite("board", picture);
    auto& entry = object.AddComponent<Entry>();
    entry.Init();
    // Registered so that later lookups can find the entry instead of making another; its kind is
    // still unset, so the caller must fill it in at once.
    CompManager::Register(&entry);
    return &entry;
}

// Finds the entry for a panel kind and defence or makes one, so the result is not null. The
// picture follows the defence: 2 takes the kind's second sprite where it has one, -1 the first. A
// kind missing from PanelTable gets an empty picture name.
PanelComp* EditorManager::PanelEntry(PanelType type, int defence)
{
    if (PanelComp* entry = CompManager::GetPanelComp(type, defence))
        return entry;
    const PanelInfo* info = PanelTable::Find(type);
    auto* entry = MakeUnlisted<PanelComp>(std::string(engine::EnumName(type).value_or("?")) + " " + std::to_string(defence),
                                          info ? PictureOf(info->sprites, defence) : std::string());
    entry->m_PanelType = type;
    entry->Defence = defence;
    return entry;
}

// Works like PanelEntry, but the colour's number picks the picture: 0 and 1 both give the first.
ItemComp* EditorManager::ItemEntry(ItemType type, ColorType color)
{
    if (ItemComp* entry = CompManager::GetItemComp(type, color))
        return entry;
    const ItemInfo* info = ItemTable::Find(type);
    auto* entry = MakeUnlisted<ItemComp>(std::string(engine::EnumName(type).value_or("?")) + " " +
                                             std::string(engine::EnumName(color).value_or("?")),
                                         info ? PictureOf(info->sprites, static_cast<int>(color)) : std::string());
    entry->m_ItemType = type;
    entry->m_ColorType = color;
    return entry;
}

// Empties the entry registry before the scene is left; OnRelease makes the same call, so it has to
// tolerate a repeat.
void EditorManager::Destory_Scene()
{
    CompManager::Destory_Comp();
}

void EditorManager::Notice(const std::string& text)
{
    if (NoticeText)
        NoticeText->SetText(text);
}
