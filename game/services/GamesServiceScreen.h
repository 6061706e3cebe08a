#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class UILabel;
}

// The stand-in games service's own screens: a list of the achievements or leaderboard scores
// it holds, and a close button.
class GamesServiceScreen : public engine::Component {
public:
    // Children bound by the template ("title", "list").
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_list = nullptr;

    // Shows a titled list of (name, value) rows; an empty list says so.
    void ShowList(const std::string& title, const std::vector<std::pair<std::string, std::string>>& rows);
    // The close button.
    void Close();
    // The text of the list as shown.
    const std::string& ListText() const { return m_text; }

    void Load(const engine::TemplateFields& fields) override;

private:
    std::string m_text;
};
