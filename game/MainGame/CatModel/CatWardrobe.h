// Every skin of assets/Cats/Looks.json, as a template under "Prefabs/Ingame/Cat/" and as an icon. A service.
#pragma once

#include "engine/Render/Mesh.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Template.h"
#include "game/MainGame/CatModel/CatLook.h"

#include <list>

namespace Zendrik::Tunefurs
{
class CatWardrobe
{
public:
    CatWardrobe();

    // Null when there is no such skin.
    SpriteRef IconOf(std::string_view modelName) const;

private:
    struct Skin
    {
        explicit Skin(CatLook look);
        void Build(GameObject& model) const;

        CatLook Look;
        Mesh Shape;
        Template Model;
    };

    std::list<Skin> m_skins;
};
} // namespace Zendrik::Tunefurs
