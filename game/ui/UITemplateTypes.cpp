#include "game/ui/UITemplateTypes.h"

#include "game/ui/FontManager.h"
#include "game/ui/TextLocalization.h"

#include "engine/io/Template.h"

void RegisterUITemplateTypes()
{
    engine::Template::Register<TextLocalization>("TextLocalization");
    engine::Template::Register<FontManager>("FontManager");
}
