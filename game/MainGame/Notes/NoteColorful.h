// The note that opens the next theme: a gate across the road, with a glimpse of the place beyond it.
#pragma once

#include "engine/Core/ClassWide.h"
#include "game/MainGame/Notes/NoteFish.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Zendrik::Tunefurs
{
class NoteColorful final : public NoteFish
{
public:
    static constexpr std::string_view TAKEN_ANIM = "dem_jump";

    // The theme that the latest of these to be spawned will switch to.
    static inline int& IndexColorFul = ClassWide(0);

    std::vector<Handle<GameObject>> vfxs;
    Handle<SpriteRenderer> _nextThemeSpr;

    void Init(PoolContainer& container, TileData& tile, bool isFirstNote, bool isLast) override;
    void OnTriggered(CatController& cat) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowBadge();

    bool _isChanged = false;
    int _nextTheme = 0;
};
} // namespace Zendrik::Tunefurs
