/*
 * Fills the template registry with the interface components, pairing each class with a name
 * string. It keeps no state of its own; everything goes to Template.
 */
#include "engine/ui/UIComponents.h"

#include "engine/io/Template.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILinkOpener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIScrollingTexture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextList.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweenAlpha.h"
#include "engine/ui/UITweenPosition.h"
#include "engine/ui/UITweenRotation.h"
#include "engine/ui/UITweenScale.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIWrapContent.h"

namespace engine {

// Registration has to come before any template that uses these names is built. A new component
// needs both its header above and a line here.
void UIComponents::RegisterAll()
{
    // The string is a plain literal, not derived from the class, so renaming a class does not
    // change the name templates use. Changing a string means changing the templates that mention
    // it.
    Template::Register<UIRoot>("UIRoot");
    Template::Register<UIPanel>("UIPanel");
    Template::Register<UIWidget>("UIWidget");
    Template::Register<UISprite>("UISprite");
    Template::Register<UIScrollingTexture>("UIScrollingTexture");
    Template::Register<UILabel>("UILabel");
    Template::Register<UIButton>("UIButton");
    Template::Register<UILinkOpener>("UILinkOpener");
    Template::Register<UIGrid>("UIGrid");
    Template::Register<UIScrollView>("UIScrollView");
    Template::Register<UIWrapContent>("UIWrapContent");
    Template::Register<UIProgressBar>("UIProgressBar");
    Template::Register<UIToggle>("UIToggle");
    Template::Register<UITextList>("UITextList");
    Template::Register<UITweenScale>("UITweenScale");
    Template::Register<UITweenRotation>("UITweenRotation");
    Template::Register<UITweenAlpha>("UITweenAlpha");
    Template::Register<UITweenPosition>("UITweenPosition");
    // The one entry here whose header comes from the render folder instead of the ui one.
    Template::Register<TextMesh>("TextMesh");
}

}  // namespace engine
