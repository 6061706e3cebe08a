#include "game/ui/LabelTextSetter.h"

#include "game/core/TableDataManager.h"

#include "engine/ui/RightToLeftText.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool OnlyDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

void LabelTextSetter::Install()
{
    engine::UILabel::SetTextHook([](const engine::UILabel& label, const std::string& value) {
        return Convert(value, label.Width(), label.FontSize());
    });
    TableDataManager::RightToLeftChanged = [](bool rightToLeft) { isArabic = rightToLeft; };
}

std::string LabelTextSetter::Convert(const std::string& value, float labelWidth, int fontSize)
{
    if (value.empty())
        return value;
    std::string text = value;
    if (isArabic && !OnlyDigits(text)) {
        // The text is wrapped anew for the label; a written break becomes a space, so the words
        // on either side stay apart.
        ReplaceAll(text, "\\n", " ");
        std::replace(text.begin(), text.end(), '\n', ' ');
        int size = std::max(1, std::min(fontSize, FontSizeCap));
        text = engine::RightToLeftText::WrapForWidth(text, labelWidth / static_cast<float>(size) * WidthFactor);
        // A break inside a markup bracket would split the tag; move it outside.
        static const std::pair<const char*, const char*> moves[] = {
            {"[/\r\n", "\r\n[/"}, {"[\r\n", "\r\n["}, {"\r\n]", "]\r\n"},
            {"[/\n", "\n[/"}, {"[\n", "\n["}, {"\n]", "]\n"}};
        for (const auto& [from, to] : moves)
            ReplaceAll(text, from, to);
    }
    ReplaceAll(text, "\\n", "\n");
    return text;
}
