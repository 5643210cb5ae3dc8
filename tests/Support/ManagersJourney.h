// The real game, with its managers within reach.
#pragma once

#include "engine/Storage/Preferences.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "tests/Support/Journey.h"

class ManagersJourney : public Journey
{
protected:
    using Ids = std::vector<int>;

    static Zendrik::GameManager& Manager() { return Zendrik::GameManager::Instance(); }
    static Zendrik::ProfileManager& Profile() { return Zendrik::ProfileManager::Instance(); }
    static Zendrik::UserDataModel& UserData() { return Profile().UserData; }
    static Engine::Preferences& Stored() { return Engine::Use<Engine::Preferences>(); }

    // Runs the first frame, in which the managers are set up.
    void Boot(const std::string& settings = "{}")
    {
        Launch(settings);
        Game().StepFrame();
    }

    void BootAt(std::string_view localTime)
    {
        m_options.Now = Engine::ParseIso8601(localTime);
        Boot();
    }

    // The start-up has yet to choose a scene, and will choose the home scene.
    void BootPastTutorial(const std::string& settings = "{}")
    {
        Boot(settings);
        Profile().SetIsTutorialSongCompleted(true);
    }

    // Likewise, and the free first pick of a song has been made.
    void BootPastFirstPick(int dailySong, const std::string& settings = "{}")
    {
        BootPastTutorial(settings);
        UserData().IsFirstUnlockedSong = true;
        MakeDailySong(dailySong);
    }

    // Songs 1 to `count`, of which the first `freeCount` are free.
    static Zendrik::ListSongServersConfig Catalogue(int count, int freeCount)
    {
        Zendrik::ListSongServersConfig catalogue;
        for (int id = 1; id <= count; ++id)
        {
            auto song = std::make_shared<Zendrik::SongDataModel>();
            song->ID = id;
            song->Name = song->SongNameDownload = "Song" + std::to_string(id);
            song->Price.Type = id <= freeCount ? Zendrik::PriceType::Free : Zendrik::PriceType::Ads;
            catalogue.ListSong.push_back(song);
        }
        return catalogue;
    }

    static Ids IdsOf(const Zendrik::SongList& songs)
    {
        Ids ids;
        for (const Zendrik::SongRef& song : songs)
            ids.push_back(song->ID);
        return ids;
    }

    static void MakeDailySong(int id)
    {
        Stored().SetString("daily_song_date_check", Engine::ToIso8601(Engine::Use<Engine::WallClock>().Now()));
        Stored().SetInt("daily_song_id", id);
    }
};
