// Opens the song list, offers the daily reward, and puts the player's cat on its rug.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
struct CatShopDatabase;

class HomeUIManager final : public Component
{
public:
    Handle<GameObject> _posCat;
    const CatShopDatabase* database = nullptr;

    void GenCat();

protected:
    void Start() override;
    void Update() override;

private:
    Handle<GameObject> m_cat;
    int m_shownCatID = 0;
};
} // namespace Zendrik::Tunefurs
