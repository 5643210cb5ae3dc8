// Presents the song that a three-star result has unlocked.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs::UI
{
class UI_PopUp_NewSong final : public UIPopUp
{
public:
    Handle<Text> m_txtSongName;
    Handle<Image> m_imgSongCover;

    void SetUp(SongRef nextSong, SpriteRef songCover);
    void OnButtonPlay();

private:
    SongRef m_nextSong;
};
} // namespace Zendrik::Tunefurs::UI
