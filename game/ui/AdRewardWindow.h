#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

namespace engine {
class Object;
class UILabel;
class UISprite;
}

// The two-slot reward box of the star exchange and the result's advertisement gift: opened
// with a shake, received once, doubled for a watched advertisement. The back key does nothing.
class AdRewardWindow : public BackBaseWindow {
public:
    enum class ItemType { Item1 = 0, Item2 = 1, Item3 = 2, Gold = 4 };

    engine::Object* m_boxSprite = nullptr;
    engine::Object* m_boxOpenSprite = nullptr;
    engine::Object* m_slot1 = nullptr;
    engine::Object* m_slot2 = nullptr;
    engine::UISprite* m_item1 = nullptr;
    engine::UISprite* m_item2 = nullptr;
    engine::UILabel* m_itemLabel1 = nullptr;
    engine::UILabel* m_itemLabel2 = nullptr;
    engine::Object* m_openBtn = nullptr;
    engine::Object* m_RecvBtn = nullptr;
    engine::Object* m_adsBtn = nullptr;
    ItemType m_itemType1 = ItemType::Item1;
    ItemType m_itemType2 = ItemType::Item1;
    int m_itemCount1 = 0;
    int m_itemCount2 = 0;
    // The doubling advertisement was watched.
    bool isAdShow = false;
    // Runs once at receiving with the two granted counts.
    std::function<void(int, int)> m_recvCall;

    // The closed box, slots hidden at the centre, only the open button.
    void OnInit() override;
    // The two slots' contents and what runs at receiving.
    void SetItem(ItemType slotType1, ItemType slotType2, int count1, int count2, std::function<void(int, int)> recvCall);
    // Opens the box.
    void OnClickOpen();
    // Watches the doubling advertisement.
    void OnClickAd();
    // Grants both slots (doubled after the advertisement), runs the callback and closes.
    void OnClickRecv();
    void BackButtonClick() override {}

    // The slot sprite of a slot kind; empty for one without.
    static std::string SlotSprite(ItemType type);

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

private:
    engine::Task Co_Open();
    void ShowCounts(int factor);
};
