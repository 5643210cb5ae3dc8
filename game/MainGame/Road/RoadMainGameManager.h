// Lays the ground of a run: segments from main note to main note, with gaps where the chart has zones.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "framework/GameData/SongMusicDataModel.h"

#include <map>
#include <span>
#include <vector>

namespace Engine
{
class Template;
}

namespace Zendrik::Tunefurs
{
class RoadMesh;
class SimpleRoad;

class RoadMainGameManager final : public Component
{
public:
    // The IndexNote of a segment's first and last main note.
    struct NotePair
    {
        int x;
        int y;

        friend bool operator==(NotePair, NotePair) = default;
    };

    static std::vector<NotePair> GenIndexSimpleRoads(const SongMusicDataModel& songMusicData,
                                                     const EventNoteData& lastNote);

    Handle<GameObject> roadParent;
    Handle<RoadMesh> LeadIn;                   // the road before the first segment
    const Template* SegmentTemplate = nullptr; // for the themes that have none of their own
    const Template* BlankZoneTemplate = nullptr;
    const Template* CharacterZoneTemplate = nullptr;
    Vec3 startOffset{0};
    Vec3 endOffset{0};
    std::vector<Handle<SimpleRoad>> listSimpleRoads; // in the order of their making

    void Init();

    // The road of the next round. What no rewind can bring back into view is given up.
    void LoopRoad(Vec3 posInit, float size);

    // Builds every segment again, where it lay, in the current theme.
    void ClearListSimpleRoads();

    // For a rewind to a point in the space of the moving road: re-arms the end boxes, and shows again the segments that
    // come back into view. Null when the point lies over a gap, or over the lead-in.
    SimpleRoad* FindOnGround(Vec3 checkPoint);
    bool IsOnLeadIn(Vec3 checkPoint) const;

    // The world z up to which the road that is shown runs on without a gap from `fromZ`; `fromZ` itself over a gap.
    float UnbrokenUntil(float fromZ) const;

protected:
    void LateUpdate() override;

private:
    struct Stretch
    {
        Vec3 Start;
        float Length;
        float EndTime;

        float EndZ() const { return Start.z + Length; }
    };

    struct Zone
    {
        Handle<GameObject> Object;
        float EndZ;
    };

    SimpleRoad& AddSegment(const Stretch& stretch);
    void AddZones(std::span<const MapEditor::BlankRoadEditorData> zones, const Template& kind);
    void LayLeadIn();
    void HideUntilNear(GameObject& piece);
    void RetireWhatIsLongPast();

    std::vector<Stretch> m_stretches; // one for each of listSimpleRoads
    std::vector<Zone> m_zones;
    std::multimap<float, Handle<GameObject>> m_waiting; // hidden until they come near, by their z
    bool m_wasRewound = false;
};
} // namespace Zendrik::Tunefurs
