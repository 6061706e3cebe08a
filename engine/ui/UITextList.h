#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <string>

namespace engine {

class UILabel;

// A label that shows a long list of paragraphs a window at a time; the scroll value picks
// which lines are shown (0 the top, 1 the end).
class UITextList : public Component {
public:
    // The label that shows the lines (default: one on the object).
    void SetLabel(UILabel* label) { m_label = label; m_dirty = true; }
    UILabel* Label() const { return m_label; }
    // Paragraphs kept before the oldest go.
    void SetMaxParagraphs(int count) { m_maxParagraphs = count > 0 ? count : 1; }

    // Appends a paragraph.
    void Add(const std::string& text);
    void Clear();
    std::size_t ParagraphCount() const { return m_paragraphs.size(); }

    // 0 shows the first lines, 1 the last.
    float ScrollValue() const { return m_scroll; }
    void SetScrollValue(float value);
    // Number of wrapped lines of all paragraphs.
    int LineCount();
    // Lines that fit the label's height.
    int VisibleLines();

    void Load(const TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Rebuild();

    UILabel* m_label = nullptr;
    std::deque<std::string> m_paragraphs;
    int m_maxParagraphs = 100;
    float m_scroll = 0;
    bool m_dirty = true;
};

}  // namespace engine
