// The build indices of the scenes.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik
{
struct SceneID
{
    static constexpr int SplashScreen = 0;
    static constexpr int LoadingScene = 1;
    static constexpr int MenuHome = 2;
    static constexpr int MainGame = 3;
    static constexpr int GameResult = 4;

    // An older numbering, under which no scene of this game is opened.
    static constexpr int TF_MainGame = 2;
    static constexpr int TF_Result = 3;
    static constexpr int CurrentMainGameSceneID() { return TF_MainGame; }
    static constexpr int CurrentResultSceneID() { return TF_Result; }
};
} // namespace Zendrik
