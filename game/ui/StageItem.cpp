/*
 * Draws one stage button from its record, reveals newly won stars and starts the stage on a tap.
 * Init draws the whole button, while StarDisplay updates both this record and the list's copy
 * before it shows the stars, either at once or through a task. That task blocks touch through the
 * game manager's IsTouch, which the tap handler checks. After either reveal the stage list is told
 * to move on.
 */
#include "game/ui/StageItem.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/UI_WorldMap.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

const engine::Color kClosedNumber{0.5f, 0.5f, 0.5f, 1};

void Show(engine::Object* o, bool on)
{
    if (o)
        o->SetActive(on);
}

} // namespace

void StageItem::Load(const engine::TemplateFields& fields)
{
    // Cleared first so that loading again does not add the sprites twice.
    m_Stars.clear();
    // Entries that are not text or lead to no sprite are skipped, so the list can be shorter than
    // the template's and later stars then move down an index.
    if (auto it = fields.Json().find("m_Stars"); it != fields.Json().end() && it->is_array())
        for (const auto& path : *it)
            if (path.is_string())
                if (engine::Object* o = fields.Root().Find(path.get<std::string>()))
                    if (auto* sprite = o->GetComponent<engine::UISprite>())
                        m_Stars.push_back(sprite);
    m_StarObj = fields.ObjectAt("m_StarObj");
    m_Cover = fields.ObjectAt("m_Cover");
    m_Back = fields.ObjectAt("m_Back");
    m_Select = fields.ObjectAt("m_Select");
    m_BackSprite = fields.ComponentAt<engine::UISprite>("m_BackSprite");
    m_StageNum = fields.ComponentAt<engine::UILabel>("m_StageNum");
    m_backAtlasName.clear();
    if (auto it = fields.Json().find("m_backAtlasName"); it != fields.Json().end() && it->is_array())
        for (const auto& name : *it)
            if (name.is_string())
                m_backAtlasName.push_back(name.get<std::string>());
    m_labelColors.clear();
    if (auto it = fields.Json().find("m_labelColors"); it != fields.Json().end() && it->is_array())
        for (const auto& value : *it) {
            engine::Color c;
            // A value that cannot be read as a colour is left out.
            if (engine::TemplateFields::ReadColor(value, c))
                m_labelColors.push_back(c);
        }
}

void StageItem::OnCreate()
{
    if (auto* button = GetObject().GetComponent<engine::UIButton>())
        button->AddOnClick([this](engine::Object&) { OnStageStartButtonClick(); });
}

// Redraws from the record set so far; without one the button hides itself.
void StageItem::OnBegin() { Init(m_StageData); }

void StageItem::Init(const std::optional<StageData>& data)
{
    m_StageData = data;
    if (!data) {
        GetObject().SetActive(false);
        return;
    }
    // Stages 1 to 4 are row 0 and stage 5 starts row 1. The sprite and colour lists repeat by
    // remainder: with three sprites, stage 13 is row 3 and uses sprite 0 again.
    const int row = (data->StageNum - 1) / 4;
    const bool open = data->StageOpne;
    if (m_BackSprite && !m_backAtlasName.empty())
        m_BackSprite->SetSpriteName(m_backAtlasName[row % m_backAtlasName.size()]);
    if (m_StageNum) {
        m_StageNum->SetText(std::to_string(data->StageNum));
        // An open stage keeps the label's present colour when the template gives none, and a
        // closed one is grey.
        m_StageNum->SetColor(open && !m_labelColors.empty() ? m_labelColors[row % m_labelColors.size()]
                             : open                    ? m_StageNum->GetColor()
                                                       : kClosedNumber);
    }
    Show(m_Cover, !open);
    Show(m_StarObj, open);
    Show(m_Back, open);
    const StageItemManager* list = StageItemManager::Instance();
    // Marks the stage after TotalnowStage: with 6 there, stage 7 is highlighted. The mark stays
    // off while IsNewStageClear is set or when there is no list.
    if (m_Select)
        m_Select->SetActive(list && !list->IsNewStageClear && data->StageNum == list->TotalnowStage + 1);
    // Star i is lit when i is below the count, so 2 stars light sprites 0 and 1.
    for (std::size_t i = 0; i < m_Stars.size(); ++i)
        m_Stars[i]->GetObject().SetActive(static_cast<int>(i) < data->StarCount);
    GetObject().SetActive(true);
}

void StageItem::StarDisplay(int starCount)
{
    if (!m_StageData)
        return;
    // Kept before it is overwritten, because the reveal starts from the old count.
    const int old = m_StageData->StarCount;
    m_StageData->StarCount = starCount;
    // The list's record too, so the button shows the new stars when its row is filled again.
    if (StageItemManager* list = StageItemManager::Instance()) {
        // Stage numbers start at 1 and the list at 0, so stage 5 is entry 4; numbers outside the
        // list are ignored.
        const int index = m_StageData->StageNum - 1;
        if (index >= 0 && index < static_cast<int>(list->m_StageDatas.size()))
            list->m_StageDatas[index].StarCount = starCount;
    }
    // The flag is shared by the stage buttons and cleared on use, so it covers one reveal. It
    // starts out true, which makes the first reveal immediate unless it was changed before.
    if (isNextPlayButtonClick) {
        isNextPlayButtonClick = false;
        if (UI_WorldMap* map = UI_WorldMap::Instance())
            map->isNextLevel = false;
        if (StageItemManager* list = StageItemManager::Instance())
            list->NextStageMove();
        // Stars below the old count are left as they are.
        for (std::size_t i = std::max(0, old); i < m_Stars.size(); ++i)
            m_Stars[i]->GetObject().SetActive(static_cast<int>(i) < starCount);
        return;
    }
    StartTask(Co_StarDisplay(old, starCount));
}

engine::Task StageItem::Co_StarDisplay(int from, int starCount)
{
    // Taps are held off until the last star is done, so no stage can start from a button during
    // the reveal.
    GameManager* game = GameManager::Instance();
    if (game)
        game->IsTouch = false;
    // From 1 to 3 stars with three sprites, sprites 1 and 2 light up one after the other, 0.3 s
    // each, and touch returns after about 0.6 s.
    for (std::size_t i = std::max(0, from); i < m_Stars.size(); ++i) {
        m_Stars[i]->GetObject().SetActive(static_cast<int>(i) < starCount);
        SoundManager::Instance().PlayEffect("star_c");
        co_await engine::WaitSeconds{0.3f};
    }
    // Looked up again because the manager may have changed during the waits.
    if ((game = GameManager::Instance()))
        game->IsTouch = true;
    // Runs after the last wait, so the map does not move on while stars are still appearing.
    if (StageItemManager* list = StageItemManager::Instance())
        list->NextStageMove();
}

void StageItem::OnStageStartButtonClick()
{
    GameManager* game = GameManager::Instance();
    // Without a record, without a game manager or while touch is blocked, the tap does nothing and
    // makes no sound.
    if (!m_StageData || !game || !game->IsTouch)
        return;
    SoundManager::Instance().PlayEffect("play_click");
    game->SetGameState(GAMESTATE::ThreeMatch);
    game->GameStart(m_StageData->StageNum);
}
