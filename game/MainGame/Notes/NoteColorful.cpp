/*
 * A fish note that switches the theme when taken. Init steps a class-wide index and keeps the
 * result for this note; OnTriggered makes it the current theme and tells the listeners, among them
 * the enabled notes of this kind, which set their badge again.
 */
#include "game/MainGame/Notes/NoteColorful.h"

#include "engine/Animation/Animator.h"
#include "engine/Render/SpriteRenderer.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

namespace Zendrik::Tunefurs
{
void NoteColorful::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnChangeTheme, &NoteColorful::ShowBadge);
}

void NoteColorful::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnChangeTheme, &NoteColorful::ShowBadge);
}

void NoteColorful::Init(PoolContainer& container, TileData& tile, bool isFirstNote, bool isLast)
{
    NoteFish::Init(container, tile, isFirstNote, isLast);
    // Has to follow the base Init, which clears this flag.
    _isNoteColorFull = true;
    // With 3 options and the index at 1, successive notes get 2, 0, 1.
    _nextTheme = IndexColorFul = (IndexColorFul + 1) % ThemesInGameDatabase::Instance().SumOptions();
    _isChanged = false;
    ShowBadge();
}

void NoteColorful::ShowBadge()
{
    _nextThemeSpr->Picture = ThemesInGameDatabase::Instance().GetCurrentTheme().NoteColorful;
}

void NoteColorful::OnTriggered(CatController& cat)
{
    // The base method's own guard ends only that method, so a second touch would otherwise post
    // the events again.
    if (std::exchange(_isChanged, true))
        return;
    SoundManager::Instance().PlaySound("event:/SoundFX/CircleNote", false);
    NoteFish::OnTriggered(cat);
    // Set before the event goes out, so that listeners find the new index in place.
    ThemeCatControl::CurrentTheme = _nextTheme;
    PostEvent(*this, TunefursEventID::OnChangeTheme);
    PostEvent(*this, TunefursEventID::OnTakedNoteColorFull);
    anim->Play(TAKEN_ANIM, 0);
}
} // namespace Zendrik::Tunefurs
