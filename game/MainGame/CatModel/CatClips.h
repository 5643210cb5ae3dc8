// The cat's animations: one state for each entry of CatAnimDataList, named like its parameter.
#pragma once

#include "game/MainGame/CatModel/CatRig.h"

namespace Engine
{
class Animator;
}

namespace Zendrik::Tunefurs
{
Animator& AnimateCat(GameObject& model, const CatRig& rig, const CatLook& look);
}
