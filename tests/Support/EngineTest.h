// A bare Application with an empty scene, and a clock that moves when told. A test provides the services it needs.
#pragma once

#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

class EngineTest : public testing::Test
{
protected:
    static constexpr double FRAME = 1.0 / 60;

    static Engine::GameObject& Scene() { return Engine::Use<Engine::Scenes>().Root(); }
    static Engine::GameObject& NewObject(std::string name = "Object") { return Scene().AddChild(std::move(name)); }

    void RunFrames(int count = 1)
    {
        while (count-- > 0)
            m_application.RunFrame(FRAME);
    }
    void RunSeconds(double seconds) { RunFrames(Engine::RoundToInt(seconds / FRAME)); }

    TemporaryFolder m_folder;
    Engine::Application m_application;
};
