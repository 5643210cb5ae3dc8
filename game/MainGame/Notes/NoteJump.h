// What lies under the notes of a character zone: plain markers, and the pad that throws the cat out of it.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class NoteFish;

class NotePad : public Component, public ITrigger
{
public:
    static constexpr std::string_view JUMP_ANIM = "jump";

    Handle<Animator> anim;
    Handle<GameObject> effectPos;

    void Init(NoteFish& fish);
    GameObject& Trans() const { return Object(); }

protected:
    Handle<NoteFish> noteFish;
    bool _isTriggered = false;
};

class NoteJump final : public NotePad
{
public:
    Handle<ParticleSystem> launchFx;

    void OnTriggered(CatController& cat) override;
};

class NoteCharacter final : public NotePad
{
public:
    void OnTriggered(CatController&) override {}
};
} // namespace Zendrik::Tunefurs
