// A spike. Touching it is a death.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Zendrik::Tunefurs
{
class NoteObstacle final : public Component, public ITrigger
{
public:
    Handle<GameObject> _view;

    void OnTriggered(CatController& cat) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Zendrik::Tunefurs
