// A cushion with a button on it. Pressing it moves the cushions ahead to one side, or puts a coin on each.
#pragma once

#include "game/MainGame/Cushions/NoteCushion.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zendrik::Tunefurs
{
class NoteCushionPress final : public NoteCushion
{
public:
    Handle<ParticleSystem> _pressFx;
    Handle<GameObject> _button;
    Handle<SpriteRenderer> _buttonMaterial; // the button's top

    void Init(NoteFish* fish, const TileData* nextTileData) override;
    void OnTriggered(CatController& cat) override;
    void OnChangeTheme(const ThemesInGameConfig& themeData) override;

private:
    void Update() override;
    void PlayFxHit() override {}

    std::vector<NoteCushion*> AffectedCushions() const;
    static void MoveHor(const std::vector<NoteCushion*>& cushions, const EventNoteData& noteData);
    static void CreateCoinMode(CatController& cat, const std::vector<NoteCushion*>& cushions);

    bool _isShowNotice = false;
};
} // namespace Zendrik::Tunefurs
