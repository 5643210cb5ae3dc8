// The screen after a run. It banks the run, lands its stars, offers the next songs and asks for an interstitial.
#pragma once

#include "engine/Core/DateTime.h"
#include "engine/Scene/GameObject.h"
#include "framework/GameData/SongDataModel.h"

#include <array>
#include <optional>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Zendrik
{
class UIBannerAutoResize;
}

namespace Zendrik::Tunefurs
{
struct CatShopDatabase;
}

namespace Zendrik::Tunefurs::UI
{
class CoinFlight;
class QP_UISongList;

class QP_ResultController final : public Component
{
public:
    static constexpr int FULL_STARS = 3;

    using StarObjects = std::array<Handle<GameObject>, FULL_STARS>;
    using OnePerGroup = std::array<Handle<GameObject>, 2>; // in the won group, and in the loss group

    Handle<UIBannerAutoResize> m_uiBanner;
    Handle<QP_UISongList> m_songList;
    Handle<Image> Dvd;
    Handle<Text> m_txtPerfectCount;
    Handle<GameObject> m_tagNewRecord;
    Handle<CoinFlight> m_coinFlight;

    Handle<GameObject> m_inforSong;
    Handle<Text> m_txtSongNameText;
    Handle<Text> m_txtSongName;
    Handle<Text> m_txtCoin; // shows the score
    StarObjects m_vfxStar;

    // These stand in for the ones above on the player's first result.
    Handle<GameObject> m_inforSongForFirstTut;
    Handle<Text> m_txtSongNameForFirstTut;
    Handle<Text> m_txtCoinForFirstTut;
    StarObjects m_vfxStarForFirstTut;

    Handle<GameObject> m_btnWonGroup;
    Handle<GameObject> m_btnLossGroup;
    Handle<GameObject> m_btnHome;
    OnePerGroup m_btnReplay;
    OnePerGroup m_iconAds;

    const CatShopDatabase* shopDatabase = nullptr;
    Handle<Image> iconNewCharacterUnlocked; // its parent is the badge

    void OnButtonReplay();
    void OnButtonNextSong();
    void OnButtonHome();
    void OnButtonSong();

    void OnAdsInterClose();
    void UpdateListSong(const SongRef& song);
    void CloseFreeSong() {}

    // Moves a locked cat a step nearer to being unlocked, and shows how near that is.
    void CheckShowNewCharacter();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void UseFirstResultLayout();
    void ShowRun(bool isFirstResult);
    int SaveResult() const; // answers the song's best stars before this run
    void ShowCover();
    void SetupListSong(bool isFirstResult);
    void ChooseNextSong(const SongList& songs, bool isFirstResult);
    Task IETakeStar(int star);
    Task IEWaitShowAds();
    Task ReleaseButtons();
    void OnFinishedShowNewCharacter(bool unlocked);

    SongRef m_nextSong;
    std::optional<DateTime> m_dailySongChange; // while the daily song is first of the next songs
    bool m_isUnlockNewSong = false;
    bool m_isWaitInterstitialAds = false;
    bool m_isWaitShowNewCharacter = false;
};
} // namespace Zendrik::Tunefurs::UI
