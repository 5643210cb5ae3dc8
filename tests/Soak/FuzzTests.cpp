// Each reader is fed mangled copies of a good file, and whatever it accepts is then played or shown.
#include "engine/Core/Random.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SaveStore.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "tests/Soak/Soak.h"
#include "tests/Support/ManagersJourney.h"

#include <fmt/core.h>

using namespace Zendrik;

namespace
{
constexpr int SERVER_SONG = 4;
// Zeros, negatives, fractions, values just inside and far outside the int range, and null. All are
// valid JSON values, so a parser lets them through to the code that uses them.
constexpr const char* ODD_VALUES[] = {"0",    "-1",  "1",     "3",    "7",          "99",          "0.0001",
                                      "-2.5", "1e9", "-1e30", "1e38", "2147483647", "-2147483648", "null"};

class FuzzSoak : public ManagersJourney
{
protected:
    static int Rounds() { return SoakLength(6, 250); }

    const char* OddValue() { return ODD_VALUES[m_random.Range(0, std::size(ODD_VALUES))]; }
    // The upper bound is exclusive, so for a text that is not empty the result is the index of an
    // existing byte.
    std::size_t Anywhere(const std::string& bytes) { return m_random.Range(0, static_cast<int>(bytes.size())); }

    // Cuts the end off, drops up to 299 bytes, repeats a stretch of up to 300 bytes somewhere
    // else, or overwrites one byte. The input must not be empty.
    std::string MangleBytes(std::string bytes)
    {
        const std::size_t at = Anywhere(bytes);
        switch (m_random.Range(0, 4))
        {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, m_random.Range(1, 300));
        case 2: return bytes.insert(at, bytes.substr(Anywhere(bytes), 300));
        // The division pulls the damage towards the front, where file headers are: position 9000
        // divided by 30 hits byte 300.
        default: bytes[at / m_random.Range(1, 50)] = static_cast<char>(m_random.Next()); return bytes;
        }
    }

    // Mostly it stays JSON, with odd numbers in it: that is what gets past a parser.
    std::string MangleJson(std::string text)
    {
        // One text in six gets raw byte damage instead, so that the parser's own failures are
        // covered too.
        if (m_random.Range(0, 6) == 0)
            return MangleBytes(std::move(text));
        for (int edits = m_random.Range(1, 8); edits > 0; --edits)
        {
            // Looks for the end of a key from a random place on. If none follows, both searches
            // give npos and this edit does nothing.
            const std::size_t colon = text.find("\":", Anywhere(text));
            const std::size_t value = text.find_first_not_of("\": ", colon);
            // Only bare numbers are replaced. In "id": "7" the character before the 7 is a quote,
            // so the string stays; a list, a word or a minus sign fails the digit test. In "time":
            // 1.25 the four characters 1.25 make way for the odd value.
            if (value != std::string::npos && text[value - 1] != '"' &&
                std::isdigit(static_cast<unsigned char>(text[value])))
                text.replace(value, text.find_first_not_of("0123456789.", value) - value, OddValue());
        }
        return text;
    }

    void LaunchAtHome(const std::string& settings = "{}")
    {
        BootPastTutorial(settings);
        ASSERT_TRUE(Reaches("MenuHome", 40));
        Game().Step(0.5);
    }

    // Either the run starts, or the player is told why not and has a button to press.
    void TryToPlay(int song)
    {
        // A refusal to play is a fair answer to mangled data, so it is no failure.
        if (!Game().Play(song))
            return;
        Game().Step(0.1);
        ASSERT_TRUE(RunUntil([&] {
            return FindButton("OnButtonStartGame") || FindButton("OnButtonReload") || !Game().PopUps().empty();
        }));
        // After a pop-up or a reload button there may be nothing to start; the steering below then
        // just lets time pass over whatever is shown.
        if (const auto start = FindButton("OnButtonStartGame"))
            Game().Tap(*start);
        Game().Steer(true);
        Game().Step(SoakLength(8, 30));
        Game().Steer(false);
    }

    // Needs a running game, because the catalogue in memory names the files. Both must be written
    // before the song is picked.
    void PlayCached(const std::string& chart, const std::string& audio)
    {
        const std::string name = "Music/" + Manager().GetSongData(SERVER_SONG)->SongNameDownload;
        m_data.Write(name + ".json", chart);
        m_data.Write(name + ".ogg", audio);
        TryToPlay(SERVER_SONG);
    }

    Random m_random;
};
} // namespace

TEST_F(FuzzSoak, Charts)
{
    // An ASSERT that fails in a helper leaves only that helper, so the loop has to ask
    // HasFailure() itself to stop at the first bad round.
    for (int round = 0; round < Rounds() && !HasFailure(); ++round)
    {
        LaunchAtHome();
        const auto& resources = Use<Resources>();
        PlayCached(MangleJson(*resources.ReadText("Music/TutorialNobatidaoHard")),
                   *resources.ReadBytes("Music/Tutorial.ogg"));
    }
}

TEST_F(FuzzSoak, Audio)
{
    for (int round = 0; round < Rounds() && !HasFailure(); ++round)
    {
        LaunchAtHome();
        const auto& resources = Use<Resources>();
        // Here the chart is good and only the sound is damaged, so a failure points to the audio
        // reader.
        PlayCached(*resources.ReadText("Music/Tutorial"), MangleBytes(*resources.ReadBytes("Music/Tutorial.ogg")));
    }
}

TEST_F(FuzzSoak, Catalogues)
{
    const TemporaryFolder server;
    for (int round = 0; round < Rounds() && !HasFailure(); ++round)
    {
        // The version climbs with the round, 100, 101, 102, so no two catalogues carry the same
        // one.
        server.Write("GameConfigVersion.json",
                     fmt::format(R"({{"Version": {}, "VersionSongServes": 2147483647}})", 100 + round));
        server.Write("ListSongServers.json", MangleJson(*Resources().ReadText("ListSongServers")));
        LaunchAtHome(fmt::format(R"({{"ZKGameConfig": {{"URLStorages": ["file://{}"]}}}})", server.Path()));
        // Songs 1 to 4, which takes in the server's own song.
        TryToPlay(m_random.Range(1, 5));
    }
}

TEST_F(FuzzSoak, RemoteConfigurations)
{
    for (int round = 0; round < Rounds() && !HasFailure(); ++round)
    {
        std::map<std::string, std::string> answers;
        RemoteConfigDataModel record;
        // About a third of the fields get an answer, whatever their type; the rest are left out of
        // the settings.
        for (const Field& field : FieldsOf(record))
            if (m_random.Range(0, 3) == 0)
                answers[std::string(field.Name)] = OddValue();
        LaunchAtHome(fmt::format(R"({{"RemoteConfig": {}}})", ToJson(answers)));
        TryToPlay(1);
    }
}

TEST_F(FuzzSoak, SaveFiles)
{
    const UserDataModel profile{.IsTutorialSongCompleted = true,
                                .ListMusicData = {{1, 500, 3, 40, 90}, {2, 10, 1, 5, 80}},
                                .ListCatIDUnlocked = {2},
                                .ListCountAdsUnlockCat = {{6, 1}},
                                .Coin = 120,
                                .ListSongOwned = {4, 5}};
    // The save store is reached through a running game, so one has to be up before the first round
    // writes its file.
    LaunchAtHome();
    for (int round = 0; round < Rounds() && !HasFailure(); ++round)
    {
        // Every other round the damage is inside the encryption, where only the profile's own reader can find it.
        ASSERT_TRUE(Use<SaveStore>().Save("mangled", "MyData", MangleJson(ToJson(profile))));
        // The encrypted file is made under another name and moved over only after the game has
        // quit, so that nothing a running game saves can land on top of it.
        Quit();
        const std::string file = m_data.Read("mangled");
        m_data.Write("user_data", round % 2 ? MangleBytes(file) : file);
        LaunchAtHome();
        TryToPlay(1);
    }
}
