/*
 * Turns the eased tween value into an alpha between from and to; a panel receives it only when the
 * object has no widget of its own.
 */
#include "engine/ui/UITweenAlpha.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UITweenAlpha::OnUpdate(float value, bool)
{
    float a = Lerp(from, to, value);
    if (UIWidget* w = GetObject().GetComponent<UIWidget>()) w->SetAlpha(a);
    else if (UIPanel* p = GetObject().GetComponent<UIPanel>()) p->SetAlpha(a);
}

void UITweenAlpha::Load(const TemplateFields& fields)
{
    UITweener::Load(fields);
    from = fields.Float("from", from);
    to = fields.Float("to", to);
}

}  // namespace engine
