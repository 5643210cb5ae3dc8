/*
 * Builds the song list popup in one of two layouts, picked by the scene that is active at that
 * moment. Either way the builders fill the handles of one UIPopUpListSong, through which it later
 * drives the list, the tag bar, the record's cover and the gift button. The layout outside the
 * home scene adds a backdrop, a title and a close button.
 */
#include "game/Screens/SongList/SongListScreen.h"

#include "engine/Core/Services.h"
#include "engine/Scene/Scenes.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/SceneID.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/SongList/QP_UISongList.h"
#include "game/Screens/SongList/QP_UITagFilter.h"
#include "game/Screens/SongList/SongDisc.h"
#include "game/Screens/SongList/UIPopUpListSong.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
// Less than the 640 of SONG_SHEET_TOP, which gives the rows 200 more of the height than in the
// home scene.
constexpr float SHEET_TOP_OVER_A_RUN = 440;
constexpr float TAG_BAR = 150;
constexpr float UNDER_THE_BANNER = 220; // its room is kept even while none shows

void AddSheet(UIPopUpListSong& popup, GameObject& board, float top)
{
    // It runs off three sides of the screen. The rows pass behind a banner, and the last one stops short of it.
    Shape& sheet = Box(board, Color::Hex(0x7553CF), 0, At::Fill(-8, top, -8, -UNDER_THE_BANNER));
    sheet.BottomTint = Color::Hex(0x4A3399);
    sheet.Style = {.Radius = 64, .Outline = 8, .OutlineColor = Palette::INK};
    sheet.Object().Add<TouchBlocker>();

    Box(board, Palette::NIGHT.WithAlpha(0.28f), 0, At::Fill(0, top + TAG_BAR, 0, -UNDER_THE_BANNER));
    // The list has to exist before the tag filter, which takes a reference to it. It starts 150
    // below the sheet's top, and the tag bar uses 20 to 140 of that, so 10 stay free above the
    // rows.
    popup.m_songList = AddSongList(board, At::Fill(0, top + TAG_BAR, 0, -UNDER_THE_BANNER));
    // Added to the padding that the list already has, not put in its place.
    popup.m_songList->m_scroller->PaddingBottom += UNDER_THE_BANNER;
    popup.m_tagFilter = AddTagFilter(board, *popup.m_songList, At::Top(0, -top - 20).Wide().Height(120));
}

// Of the place only the position counts, as its size is replaced by 360 by 400. What comes back is
// the record's label, so that setting the popup's Dvd picture changes the cover and not the
// player.
Image& AddRecordPlayer(GameObject& board, const Place& place)
{
    GameObject& player = Picture(board, "UI/SongList/RecordPlayer", place.Size(360, 400)).Object();
    Image& label = AddRecord(player, At::Top(-8, -34).Size(272));
    Wiggle(Picture(player, "UI/SongList/ToneArm", At::TopRight(96, 96).Size(300)).Object(), 1.5f);
    return label;
}

GameObject& AddGiftButton(UIPopUpListSong& popup, GameObject& board, const Place& place)
{
    Button& gift = IconButton(board, "Gift", Palette::SKY, Handler(popup, OnDailyRewardButtonClick), place.Size(132));
    Wiggle(LookOf(gift).Symbol->Object(), 7);
    return gift.Object();
}

void BuildHomeList(UIPopUpListSong& popup, GameObject& root)
{
    GameObject& board = BannerBoard(root);
    // The offset is reckoned from the sheet's top, so the player moves along when that height
    // changes: 424 - 640 = -216 here, and 396 - 440 = -44 over a run.
    popup.Dvd = AddRecordPlayer(board, At::Top(335, 424 - SONG_SHEET_TOP));
    popup._dailyGiftButton = AddGiftButton(popup, board, At::TopRight(-30, -20));
    AddSheet(popup, board, SONG_SHEET_TOP);
}

void BuildListOverARun(UIPopUpListSong& popup, GameObject& root)
{
    Backdrop(root, Palette::PINK, Palette::TANGERINE);
    GameObject& board = BannerBoard(root);
    popup.Dvd = AddRecordPlayer(board, At::Top(-320, 396 - SHEET_TOP_OVER_A_RUN));
    Label(board, "Songs", Typo::HUGE_TITLE, At::Top(150, -190).Size(520, 190));
    // The handler is left empty here; the popup gets the button itself through this handle.
    popup.m_btnClosePopUp = IconButton(board, "Close", Palette::CORAL, {}, At::TopRight(-30, -20));
    // Stands 156 further left than in the home layout, because the close button has the corner.
    popup._dailyGiftButton = AddGiftButton(popup, board, At::TopRight(-186, -20));
    AddSheet(popup, board, SHEET_TOP_OVER_A_RUN);
}

void BuildSongListPopUp(GameObject& root)
{
    auto& popup = root.Add<UIPopUpListSong>();
    // Read once, when the popup is built. UIPopUpListSong::ClosePopUp makes the same test and
    // refuses to close in the home scene, so the layout without a close button and that refusal
    // have to stay together.
    if (Use<Scenes>().ActiveIndex() == SceneID::MenuHome)
        BuildHomeList(popup, root);
    else
        BuildListOverARun(popup, root);
}

const Template SONG_LIST_POPUP(GameDataFilePath::UI_POPUP_LISTSONG, BuildSongListPopUp);
} // namespace
} // namespace Zendrik::Tunefurs::UI
