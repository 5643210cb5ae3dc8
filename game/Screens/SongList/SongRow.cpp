/*
 * Builds the looks of a song's row: the ordinary one, the daily one and a card that cannot be
 * pressed. Each builder first adds the row component and then hands it down through the helpers,
 * which create the parts and store them in its fields. DescribeSong is the core that all three
 * share; the two templates wrap it in a pressable plate and put buttons on top. Titles, scores and
 * covers start empty, for the row to fill once it gets a song.
 */
#include "game/Screens/SongList/SongRow.h"

#include "framework/UI/Kit/Kit.h"
#include "game/Screens/SongList/SongDisc.h"
#include "game/Screens/SongList/UISongListItemDailyFree.h"

#include <boost/describe/enum_to_string.hpp>

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float TEXT_LEFT = 214;
// The button reaches 26 + 190 = 216 in from the right edge, so 20 stay free between it and the
// texts.
constexpr float BUTTON_ROOM = 236;
constexpr ShapeStyle BADGE{.Radius = ShapeStyle::ROUND, .Outline = 5, .OutlineColor = Palette::INK};

const Place PLATE = At::Fill(28, 7, 28, 9);
const Place BUTTON = At::Right(-26, 5).Size(190, 128);

GameObject& Badge(GameObject& parent, Color color, const Place& place)
{
    return AddRect(parent, "Badge", place).Add<Shape>(color, BADGE).Object();
}

// The three badges lie on the same corner and would cover one another if more than one were
// active. Their order in m_objListenStatus is normal, listening, downloading, and whoever indexes
// the array depends on it. The equalizer moves while any song plays and knows nothing of this row,
// so only the badge's visibility ties it to the row's song.
void AddPreviewBadges(QP_UISongListItem& row, GameObject& disc)
{
    const Place corner = At::BottomRight(10, -4).Size(66);
    GameObject& normal = Badge(disc, Palette::SKY, corner);
    Icon(normal, "Headphones", At::Fill(11));
    GameObject& listening = Badge(disc, Palette::CORAL, corner);
    AddEqualizer(listening, At::Center().Size(36, 30));
    GameObject& downloading = Badge(disc, Palette::GRAPE, corner);
    Spin(Icon(downloading, "Spinner", At::Fill(12)).Object(), -360);
    row.m_objListenStatus = {normal, listening, downloading};
}

GameObject& AddCover(QP_UISongListItem& row, GameObject& plate)
{
    GameObject& disc = Badge(plate, Palette::INK, At::Left(22, 5).Size(164));
    row.m_imgDisk = Picture(disc, "", At::Fill(6));
    row.m_imgDisk->CornerRadius = ShapeStyle::ROUND;
    row.m_txtIndex = Label(Badge(disc, WHITE, At::TopLeft(-8, 4).Size(54)), "", Typo::BODY.Sized(28), At::Fill(8));
    AddPreviewBadges(row, disc);
    return disc;
}

void AddResults(QP_UISongListItem& row, GameObject& plate)
{
    GameObject& line = Row(plate, 14, At::BottomLeft(TEXT_LEFT, 29).Height(50));
    for (std::size_t level = 0; level < DIFFICULTY_COLORS.size(); ++level)
    {
        // The index is cast to SongDifficult, so the enumerators must count up from 0 in the order
        // of DIFFICULTY_COLORS. The pill shows the enumerator's own name: renaming one changes the
        // text on screen, and a value without an enumerator gives an empty pill.
        const char* name = boost::describe::enum_to_string(static_cast<SongDifficult>(level), "");
        // Parent() steps up from the inner object that Pill hands back, so that the row keeps hold
        // of the whole pill.
        row.m_songDifficult[level] = Pill(line, name, DIFFICULTY_COLORS[level], At::Size(162, 48)).Object().Parent();
    }
    row.m_uiStar = AddStarDisplay(line, 50);

    GameObject& score = Row(line, 8);
    Icon(score, "Trophy", At::Size(42));
    row.m_txtScore = Label(score, "", Typo::BODY.Sized(32).Left(), At::Size(104, 44));
    row.m_scoreObject = score;
}

// All but the buttons, for which `rightMargin` leaves room.
void DescribeSong(QP_UISongListItem& row, GameObject& plate, float rightMargin)
{
    row.Object().Add<ListItemId>();
    // Makes one line of text whose top edge lies `top` below the plate's. Offsets count upwards
    // from the top anchor, hence the minus signs: the song's name, with top 18 and height 62, runs
    // from -80 to -18, and from 214 at the left to `rightMargin` short of the right edge.
    const auto line = [&](const TextStyle& style, float top, float height) -> Text& {
        Text& label = Label(plate, "", style.Left(), At::Top().Wide().Height(height));
        label.Object().Get<RectTransform>().SetOffsets({TEXT_LEFT, -top - height}, {-rightMargin, -top});
        return label;
    };
    row.m_txtSongName = line(Typo::HEADING.Sized(48), 18, 62);
    row.m_txtAuthor = line(Typo::CAPTION.Sized(33), 76, 44);
    AddResults(row, plate);

    GameObject& disc = AddCover(row, plate);
    row.m_tagEndlessMode = Badge(disc, Palette::GRAPE, At::TopRight(12, 4).Size(66, 50));
    Icon(*row.m_tagEndlessMode, "Endless", At::Center().Size(48));
}

// The whole plate is one button that starts the preview. The play and ad buttons are put on the
// returned plate afterwards, with handlers of their own.
GameObject& AddPressablePlate(QP_UISongListItem& row, Color top, Color bottom)
{
    GameObject& face = *LookOf(BareButton(row.Object(), Handler(row, OnButtonListening), PLATE)).Face;
    Shape& plate = Panel(face, top, At::Fill());
    plate.BottomTint = bottom;
    DescribeSong(row, plate.Object(), BUTTON_ROOM);
    return plate.Object();
}

GameObject& AddAction(GameObject& plate, std::string_view icon, Color color, ButtonHandler onClick, const Place& place)
{
    Button& button = IconButton(plate, icon, color, std::move(onClick), place);
    // Enlarges the symbol only; the button keeps the size that its place gives.
    LookOf(button).Symbol->Object().Local.Scale = Vec3(1.15f);
    return button.Object();
}

GameObject& AddPlayButton(QP_UISongListItem& row, GameObject& plate, const Place& place)
{
    return AddAction(plate, "Play", Palette::MINT, Handler(row, OnButtonPlay), place);
}

// The play and ad buttons share one place, so no more than one of them should be active at a time.
void BuildSongRow(GameObject& root)
{
    auto& row = root.Add<QP_UISongListItem>();
    GameObject& plate = AddPressablePlate(row, WHITE, Palette::CREAM);
    row.m_btnPlay = AddPlayButton(row, plate, BUTTON);
    row.m_btnPlayAds = AddAction(plate, "Ad", Palette::SUN, Handler(row, OnButtonPlayAds), BUTTON);
}

// Here m_btnPlayAds stays empty, as the daily song has no ad button. The countdown text must be
// set before the row's first Update, which writes to it.
void BuildDailySongRow(GameObject& root)
{
    auto& row = root.Add<UISongListItemDailyFree>();
    GameObject& plate = AddPressablePlate(row, Color::Hex(0xFFF3B8), Color::Hex(0xFFD966));
    // Has to follow AddPressablePlate, which creates the author's text by way of DescribeSong.
    row.m_txtAuthor->Style.Fill = Palette::INK.WithAlpha(0.75f);
    row.m_btnPlay = AddPlayButton(row, plate, At::TopRight(-26, -26).Size(190, 122));
    Wiggle(*Pill(plate, "Free today", Palette::CORAL, At::TopRight(-22, 4).Size(198, 46)).Object().Parent(), 3);
    row.m_txtTime = Label(plate, "", Typo::BODY.Sized(27).Right(), At::BottomRight(-32, 21).Size(280, 34));
}
} // namespace

const Template SONG_ROW("Prefabs/UI_SongRow", BuildSongRow);
const Template DAILY_SONG_ROW("Prefabs/UI_SongRow_Daily", BuildDailySongRow);

// With no buttons to spare room for, the right margin is 30 instead of 236: at a width of 700 the
// texts get 700 - 214 - 30 = 456. Both button handles stay empty. The preview badges are made
// transparent rather than inactive, so they stay unseen whichever of them the row activates.
QP_UISongListItem& AddSongCard(GameObject& parent, const Place& place)
{
    GameObject& root = AddRect(parent, "SongCard", place);
    auto& row = root.Add<QP_UISongListItem>();
    DescribeSong(row, Panel(root, WHITE, At::Fill(0, 7, 0, 9)).Object(), 30);

    // It cannot be pressed, so it offers no preview.
    for (const Handle<GameObject>& status : row.m_objListenStatus)
        status->Add<CanvasGroup>().Alpha = 0;
    return row;
}
} // namespace Zendrik::Tunefurs::UI
