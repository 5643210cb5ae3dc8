/*
 * Shows a song that has been unlocked and offers to play it at once. The template builds the card
 * with an empty name and cover; SetUp fills them and keeps the song for the Play button. SetUp
 * must therefore run before the player can press Play.
 */
#include "game/Screens/Result/UI_PopUp_NewSong.h"

#include "engine/Scene/Template.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/Shop/PrizeStage.h"
#include "game/Screens/SongList/SongDisc.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
// It stands low, so that the stars are seen to land above it.
void BuildNewSongPopUp(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_NewSong>();
    GameObject& card = Card(root, "New song!", Palette::TANGERINE, At::Center(0, -150));
    popup.m_btnClosePopUp = CloseButton(card);

    GameObject& stage = PrizeStage(card, Palette::GRAPE);
    popup.m_imgSongCover = AddRecord(stage, At::Center().Size(400));
    // The cover's parent is popped in, so that the record moves as one with its label.
    PopIn(*popup.m_imgSongCover->Object().Parent(), 0.2f);
    Sparkles(stage);

    popup.m_txtSongName = Label(card, "", Typo::HEADING.Sized(64), At::Wide(60).Height(80));
    Paragraph(card, "Unlocked with three stars", Typo::CAPTION.Sized(40));
    Pulse(ColorButton(card, Palette::MINT, "Play", "Play", Handler(popup, OnButtonPlay)).Object(), 0.03f);
}

const Template NEW_SONG_POPUP(GameDataFilePath::UI_POPUP_NEWSONG, BuildNewSongPopUp);
} // namespace

void UI_PopUp_NewSong::SetUp(SongRef nextSong, SpriteRef songCover)
{
    // The argument is moved from, so the name is read through the member. The song must not be
    // null.
    m_nextSong = std::move(nextSong);
    m_txtSongName->Value = m_nextSong->Name;
    m_imgSongCover->Picture = std::move(songCover);
}

void UI_PopUp_NewSong::OnButtonPlay()
{
    SoundManager::Instance().PlayButtonSound();
    // Plays straight away, with no ad or check of ownership here.
    GameManager::Instance().PlaySongWithMode(m_nextSong);
}
} // namespace Zendrik::Tunefurs::UI
