// The headless host and the stand-in services under an empty scene: the managers wake as a test uses them.
#pragma once

#include "engine/Core/Input.h"
#include "engine/Host/Headless.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/UISystem.h"
#include "services/LocalServices.h"
#include "tests/Support/JournalReader.h"
#include "tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

class ManagersTest : public testing::Test
{
protected:
    static constexpr double FRAME = 1.0 / 50;

    // On a new device. `settings` is JSON to merge over the built-in settings.
    void Install(const std::string& settings = "{}")
    {
        m_application.reset();
        m_data.emplace();
        Relaunch(settings);
    }

    void Relaunch(const std::string& settings = "{}")
    {
        m_application.emplace();
        m_options.DataFolder = m_data->Path();
        m_options.SettingsFile = m_scratch.Write("settings.json", settings);
        ASSERT_TRUE(Engine::ProvideHeadlessHost(m_options));
        Services::ProvideLocalServices();
    }

    static void RunSeconds(double seconds)
    {
        for (int frames = Engine::RoundToInt(seconds / FRAME); frames > 0; --frames)
            Engine::RunHeadlessFrame(FRAME);
    }

    static void Tap(Engine::Vec2 pixel)
    {
        Engine::Use<Engine::Input>().PressAt(pixel);
        Engine::Use<Engine::Input>().ReleaseAt(pixel);
        RunSeconds(2 * FRAME);
    }

    // False when no such button is within reach.
    static bool Press(std::string_view handler)
    {
        for (const Engine::ReachableButton& button : Engine::Use<Engine::UISystem>().ReachableButtons())
            if (button.Name == handler)
                return Tap(button.Position), true;
        return false;
    }

    static Engine::GameObject& Scene() { return Engine::Use<Engine::Scenes>().Root(); }
    JournalReader AnalyticsJournal() const { return JournalReader::OfAnalytics(*m_data); }
    JournalReader AttributionJournal() const { return JournalReader::OfAttribution(*m_data); }

    Engine::HeadlessOptions m_options;
    std::optional<TemporaryFolder> m_data;

private:
    TemporaryFolder m_scratch;
    std::optional<Engine::Application> m_application;
};
