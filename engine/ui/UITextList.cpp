/*
 * Shows a window of wrapped lines cut from a longer list of paragraphs. The label does the
 * wrapping itself: the whole text is put into it, its lines are read back, and the chosen ones
 * become its final text. Changes only set m_dirty, so several in one frame cost a single rebuild
 * in OnLateFrame.
 */
#include "engine/ui/UITextList.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void UITextList::OnCreate()
{
    // A label already set is kept.
    if (!m_label) m_label = GetObject().GetComponent<UILabel>();
}

void UITextList::Add(const std::string& text)
{
    m_paragraphs.push_back(text);
    while (static_cast<int>(m_paragraphs.size()) > m_maxParagraphs) m_paragraphs.pop_front();
    m_dirty = true;
}

void UITextList::Clear()
{
    m_paragraphs.clear();
    m_scroll = 0;
    m_dirty = true;
}

void UITextList::SetScrollValue(float value)
{
    value = Clamp01(value);
    if (value == m_scroll) return;
    m_scroll = value;
    m_dirty = true;
}

namespace {

// Leaves the label holding the whole text, so the caller must set its text again.
std::vector<std::string> WrappedLines(UILabel& label, const std::deque<std::string>& paragraphs)
{
    std::string all;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i) all += '\n';
        all += paragraphs[i];
    }
    label.SetText(all);
    std::vector<std::string> lines;
    for (const auto& line : label.Layout().Lines()) lines.push_back(line.text);
    // No paragraphs means no lines, whatever the layout makes of empty text.
    if (paragraphs.empty()) lines.clear();
    return lines;
}

}  // namespace

int UITextList::LineCount()
{
    if (!m_label) return 0;
    // A copy, as the measuring below overwrites the label's text.
    std::string shown = m_label->Text();
    int n = static_cast<int>(WrappedLines(*m_label, m_paragraphs).size());
    m_label->SetText(shown);
    return n;
}

int UITextList::VisibleLines()
{
    if (!m_label) return 0;
    const TextLayout& layout = m_label->Layout();
    // Line heights are divided by the render scale to get interface units: 48 at scale 2 is 24, so
    // a label 100 high fits 4 lines.
    float lineUnits = layout.Lines().empty() ? static_cast<float>(m_label->FontSize())
                                             : layout.Lines()[0].height / m_label->RenderScale();
    if (lineUnits <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor(m_label->Height() / lineUnits)));
}

void UITextList::Rebuild()
{
    m_dirty = false;
    if (!m_label) return;
    std::vector<std::string> lines = WrappedLines(*m_label, m_paragraphs);
    // Measured while the label still holds the whole text.
    int visible = VisibleLines();
    int total = static_cast<int>(lines.size());
    int start = total > visible ? static_cast<int>(std::lround(m_scroll * static_cast<float>(total - visible))) : 0;
    std::string shown;
    for (int i = start; i < std::min(total, start + visible); ++i) {
        if (i > start) shown += '\n';
        shown += lines[i];
    }
    m_label->SetText(shown);
}

void UITextList::OnLateFrame()
{
    if (m_dirty) Rebuild();
}

void UITextList::Load(const TemplateFields& fields)
{
    if (fields.Has("label")) m_label = fields.ComponentAt<UILabel>("label");
    m_maxParagraphs = std::max(1, fields.Int("maxParagraphs", m_maxParagraphs));
}

}  // namespace engine
