#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
}

// The desktop store's purchase sheet over the game: the product, its price, Buy and Cancel.
class StoreSheet : public engine::Component {
public:
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_product = nullptr;
    engine::UILabel* m_price = nullptr;
    engine::UILabel* m_buyLabel = nullptr;
    engine::UILabel* m_cancelLabel = nullptr;

    // The sheet of the store's stand-in: shown on the services' layer; a game without that
    // layer cancels at once.
    static void Present(const std::string& productId, const std::string& price, std::function<void(bool)> answer);
    // The name a player reads for a product.
    static std::string ProductName(const std::string& productId);

    // Shows the sheet; answer runs once with the player's choice.
    void Show(const std::string& productId, const std::string& price, std::function<void(bool)> answer);
    // The two buttons.
    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }
    // Whether the sheet waits for an answer.
    bool IsShown() const { return static_cast<bool>(m_answer); }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnRelease() override;

private:
    void Answer(bool buy);

    std::function<void(bool)> m_answer;
    static inline StoreSheet* s_sheet = nullptr;
};
