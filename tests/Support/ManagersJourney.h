// The real game, with its managers within reach.
#pragma once

#include "engine/Storage/Preferences.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "tests/Support/JournalReader.h"
#include "tests/Support/Journey.h"

class ManagersJourney : public Journey
{
protected:
    using Ids = std::vector<int>;

    static Zendrik::GameManager& Manager() { return Zendrik::GameManager::Instance(); }
    static Zendrik::ProfileManager& Profile() { return Zendrik::ProfileManager::Instance(); }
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

    // Sits through the rewarded ad that is on its way, and closes it unless it has closed itself.
    void WatchAd()
    {
        ASSERT_TRUE(RunUntil([this] { return Game().Ad() == "rewarded"; }));
        Game().Step(3.2);
        if (!Game().Ad().empty())
        {
            ASSERT_TRUE(Press("CloseAd"));
        }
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

    JournalReader Analytics() const { return JournalReader(m_data.Read("analytics.jsonl")); }

    // How often analytics has heard of the event, over all launches.
    int TimesLogged(const std::string& event) const { return Analytics().Count(event); }
};
