#pragma once

#include "game/ui/BackBaseWindow.h"

#include <vector>

namespace engine {
class Object;
class UILabel;
}

// How to play: pages of the rules with pictures of the pieces, one at a time.
class GameinfoWindow : public BackBaseWindow {
public:
    // The pages in order: the children of the template's "m_infoPage" object.
    std::vector<engine::Object*> m_infoPage;
    // "1/6" and so on.
    engine::UILabel* m_nowPageLabel = nullptr;
    int nowpage = 0;

    // Back to the first page.
    void OnInit() override;
    // The next page; the last one closes the window.
    void NextPage();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

private:
    void ShowPage();
};
