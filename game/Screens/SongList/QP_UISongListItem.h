// One song's row: a press on it previews the song, and its button plays or unlocks it.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/GameData/SongDataModel.h"
#include "game/Screens/SongList/UIStarDisplay.h"

namespace Zendrik::Tunefurs::UI
{
enum class UISongStatus
{
    Normal,
    Listening,
    Downloading
};

class QP_UISongListItem : public Component
{
public:
    Handle<Image> m_imgDisk;
    Handle<Text> m_txtIndex;
    Handle<Text> m_txtSongName;
    Handle<Text> m_txtAuthor;
    Handle<GameObject> m_btnPlay;
    Handle<GameObject> m_btnPlayAds; // absent from a row that is never locked
    Handle<UIStarDisplay> m_uiStar;
    std::array<Handle<GameObject>, 3> m_objListenStatus; // by UISongStatus
    std::array<Handle<GameObject>, 4> m_songDifficult;   // by SongDifficult
    Handle<GameObject> m_tagEndlessMode;
    Handle<GameObject> m_scoreObject;
    Handle<Text> m_txtScore;

    // An index of 0 shows no number.
    virtual void SetUp(SongRef song, SpriteRef sprDisk, int index);
    virtual void SetupFavoriteStatus() {}
    virtual void OnButtonPlay();
    void OnButtonPlayAds();
    void OnButtonListening();
    void OnButtonFavorite();

    // Offers the song as the player's free first pick.
    void ForceSetFreeSongToUnlock();
    void SetupPreviewDisplay();

    const SongRef& Song() const { return m_songData; }
    UISongStatus Status() const { return m_currentStatus; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShowSong(SongRef song, SpriteRef sprDisk, int index);

private:
    void ShowButtons(bool canPlay);

    SongRef m_songData;
    SpriteRef m_currentDiskSprite;
    UISongStatus m_currentStatus = UISongStatus::Normal;
    bool m_isForeceUnlockFreeSong = false;
};
} // namespace Zendrik::Tunefurs::UI
