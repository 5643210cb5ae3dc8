/*
 * Lets a control act only if its own switch and that of every CanvasGroup on its object and above
 * are on.
 */
#include "engine/UI/Control.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Engine
{
bool Control::IsInteractable() const
{
    for (const GameObject* object = &Object(); object; object = object->Parent())
        if (const CanvasGroup* group = object->Find<CanvasGroup>(); group && !group->Interactable)
            return false;
    return Interactable;
}
} // namespace Engine
