/*
 * Offers one button per tag found in the catalogue, after an "All Songs" button that stands for
 * SongTag::None. A press goes through OnTagButtonClicked, which marks the tag with Select and then
 * gives the song list its new contents in FilterSongs. Buttons may come from a prefab with or
 * without a ButtonTagFilter, so labelling and highlighting each have a fallback for plain ones.
 */
#include "game/Screens/SongList/QP_UITagFilter.h"

#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/SongList/ButtonTagFilter.h"
#include "game/Screens/SongList/QP_UISongList.h"

#include <set>

namespace Zendrik::Tunefurs::UI
{
namespace
{
// For a button that has no ButtonTagFilter to mark it.
constexpr Color UNSELECTED_TINT{0.7f, 0.7f, 0.7f, 0.8f};
constexpr float SELECTED_SCALE = 1.1f;

// Returns the first match that CollectActive reports, or null if there is none.
template <class T>
T* FirstWithin(const GameObject& object)
{
    std::vector<T*> found;
    object.CollectActive(found);
    return found.empty() ? nullptr : found.front();
}
} // namespace

// The set removes duplicates and sorts by enum value, so the order does not depend on the order of
// the songs. None is taken out because "All Songs" already covers it. The catalogue is scanned
// anew on each call.
std::vector<SongTag> QP_UITagFilter::GetAvailableTags()
{
    std::set<SongTag> tags;
    for (const SongRef& song : GameManager::Instance().Music_GetListSong())
        tags.insert(song->Tags.begin(), song->Tags.end());
    tags.erase(SongTag::None);
    return {tags.begin(), tags.end()};
}

// Index 0 is "All Songs", so tags start at 1: with two tags, index 2 gives tags[1], while 0, 3 and
// negative values give None.
SongTag QP_UITagFilter::GetTagFromButtonIndex(int index)
{
    const std::vector<SongTag> tags = GetAvailableTags();
    return index >= 1 && index <= std::ssize(tags) ? tags[index - 1] : SongTag::None;
}

void QP_UITagFilter::SetupTagButtons()
{
    ClearButtons();
    CreateTagButton(SongTag::None, "All Songs", true);
    for (const SongTag tag : GetAvailableTags())
        CreateTagButton(tag, ToStringDisplay(tag), false);
    // The layout is rebuilt once, after the last button has been added.
    m_tagContainer->Get<Layout>().Rebuild();
}

void QP_UITagFilter::ClearButtons()
{
    // The member list is emptied before anything is destroyed, and handles whose button is already
    // gone are skipped.
    for (const Handle<GameObject>& button : std::exchange(m_spawnedButtons, {}))
        if (button)
            button->Destroy();
}

void QP_UITagFilter::CreateTagButton(SongTag tag, std::string displayName, bool isSelected)
{
    GameObject& object = m_tagButtonPrefab->Instantiate(*m_tagContainer);
    ButtonTagFilter::FitWidth(object);
    if (auto* filter = object.Find<ButtonTagFilter>())
    {
        filter->SetupTag(tag, std::move(displayName));
        filter->SetSelected(isSelected);
    }
    else if (Text* label = FirstWithin<Text>(object))
        label->Value = std::move(displayName);

    if (Button* button = FirstWithin<Button>(object))
        button->OnClick = {"OnTagButtonClicked", Guarded(*this, [this, tag] { OnTagButtonClicked(tag); })};
    m_spawnedButtons.emplace_back(object);
}

void QP_UITagFilter::OnTagButtonClicked(SongTag tag)
{
    SoundManager::Instance().PlayButtonSound();
    Select(tag);
    FilterSongs(tag);
}

// Marks a tag without touching the song list, which changes in FilterSongs.
void QP_UITagFilter::Select(SongTag tag)
{
    m_currentSelectedTag = tag;
    UpdateAllButtonVisuals();
}

// A button's own tag comes first, since a newer catalogue may have moved the indices.
void QP_UITagFilter::UpdateAllButtonVisuals()
{
    for (int index = 0; index < std::ssize(m_spawnedButtons); ++index)
    {
        GameObject& button = *m_spawnedButtons[index];
        const auto* filter = button.Find<ButtonTagFilter>();
        UpdateButtonVisual(button, (filter ? filter->GetTag() : GetTagFromButtonIndex(index)) == m_currentSelectedTag);
    }
}

void QP_UITagFilter::UpdateButtonVisual(GameObject& button, bool isSelected)
{
    // A button with its own marker is finished here; tint and scale are for plain ones. Both are
    // set in either state, so deselecting restores the normal size.
    if (auto* filter = button.Find<ButtonTagFilter>())
        return filter->SetSelected(isSelected);
    if (auto* graphic = button.Find<Graphic>())
        graphic->Tint = isSelected ? WHITE : UNSELECTED_TINT;
    button.Local.Scale = Vec3(isSelected ? SELECTED_SCALE : 1);
}

void QP_UITagFilter::FilterSongs(SongTag tag)
{
    const ListSongServersConfig& catalogue = GameManager::Instance().ListSong;
    // None passes the whole catalogue, other tags their matching songs. The daily song is
    // requested either way, so it can appear under a tag it does not carry.
    if (m_songList)
        m_songList->SetUp(tag == SongTag::None ? catalogue.ListSong : catalogue.GetListSong(tag), true);
}

QP_UITagFilter& AddTagFilter(GameObject& parent, QP_UISongList& songList, const Place& place)
{
    ScrollView& bar = ScrollArea(parent, Axis::Horizontal, 18, place);
    auto& layout = bar.Content().Get<Layout>();
    layout.PaddingStart = layout.PaddingEnd = {28, 0};

    auto& filter = bar.Object().Add<QP_UITagFilter>();
    // SetupTagButtons reads the prefab and container set here, so it must run after these
    // assignments.
    filter.m_tagButtonPrefab = &ButtonTagFilter::TEMPLATE;
    filter.m_tagContainer = bar.Content();
    filter.m_songList = songList;
    return filter;
}
} // namespace Zendrik::Tunefurs::UI
