// A bar of buttons that narrows a song list to one tag. SongTag::None stands for all songs.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Place.h"
#include "framework/GameData/SongDataModel.h"

namespace Zendrik::Tunefurs::UI
{
class QP_UISongList;

class QP_UITagFilter final : public Component
{
public:
    const Template* m_tagButtonPrefab = nullptr;
    Handle<GameObject> m_tagContainer; // has a Layout
    Handle<QP_UISongList> m_songList;

    // Those of the catalogue, each once, by ascending value.
    static std::vector<SongTag> GetAvailableTags();
    static SongTag GetTagFromButtonIndex(int index);

    void SetupTagButtons();
    void ClearButtons();
    void OnTagButtonClicked(SongTag tag);
    void FilterSongs(SongTag tag);

    // Marks the tag's button, and leaves the list alone.
    void Select(SongTag tag);

protected:
    void Start() override { SetupTagButtons(); }
    void OnDestroy() override { ClearButtons(); }

private:
    void CreateTagButton(SongTag tag, std::string displayName, bool isSelected);
    void UpdateAllButtonVisuals();
    static void UpdateButtonVisual(GameObject& button, bool isSelected);

    std::vector<Handle<GameObject>> m_spawnedButtons;
    SongTag m_currentSelectedTag = SongTag::None;
};

// A bar that scrolls sideways; 120 high.
QP_UITagFilter& AddTagFilter(GameObject& parent, QP_UISongList& songList, const Place& place);
} // namespace Zendrik::Tunefurs::UI
