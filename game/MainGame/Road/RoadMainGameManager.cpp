/*
 * Builds the road of a run from the chart and tends it while the road moves past the cat. Init
 * cuts the span of main notes into pairs around the zones and lays a segment for each pair, then
 * the zones, then the lead-in. AddSegment fills listSimpleRoads and m_stretches in step, and
 * retiring relies on their equal indices. Pieces still far off are hidden and wait in m_waiting
 * until LateUpdate shows them; after a rewind, FindOnGround sets a flag and LateUpdate brings the
 * segments back.
 */
#include "game/MainGame/Road/RoadMainGameManager.h"

#include "engine/Scene/Template.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "game/MainGame/Zones/BlankRoad.h"
#include "game/MainGame/Zones/EndRoadBox.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float FIRST_SEGMENT_RUN_UP = 15;
constexpr float LEAD_IN_LENGTH = 600; // more than a rewind to the first note takes, at any speed
constexpr float SEEN_BEHIND = 6;      // of the cat
constexpr float SHOWN_BEYOND_SIGHT = 16;

const EventNoteData* FindMainNote(const SongMusicDataModel& chart, int index)
{
    const auto found = std::ranges::find_if(
        chart.eventList, [index](const EventNoteData& note) { return note.IsMainNote && note.IndexNote == index; });
    return found == chart.eventList.end() ? nullptr : &*found;
}

float DistanceOf(const EventNoteData& note)
{
    return LevelLoader::CalculateNotePositionZ(note.StartTime);
}

bool IsNear(const GameObject& piece)
{
    // There is no lower bound, so a piece far behind the cat counts as near too.
    return piece.WorldPosition().z < TF_GameConfig::Instance().SightDistance + SHOWN_BEYOND_SIGHT;
}
} // namespace

// Each zone is cut out of the pair at the back of the list. With a last note of 20, a blank zone
// from 5 to 8 turns 0-20 into 0-5 and 8-20; a character zone from 12 to 15 then splits 8-20, which
// leaves 0-5, 8-12 and 15-20.
auto RoadMainGameManager::GenIndexSimpleRoads(const SongMusicDataModel& songMusicData, const EventNoteData& lastNote)
    -> std::vector<NotePair>
{
    std::vector<NotePair> pairs{{0, lastNote.IndexNote}};
    for (const auto* zones : {&songMusicData.blankRoads, &songMusicData.characterRoads})
        for (const auto [start, end] : *zones)
        {
            if (pairs.empty()) // a zone has taken the whole road
                return pairs;
            std::vector<int> points{pairs.back().x, pairs.back().y};
            pairs.pop_back();
            // A zone end that is also an end of the pair is not added twice, as that would make an
            // empty pair: a zone from 0 to 5 in 0-20 leaves just 5-20.
            for (const int point : {start, end})
                if (std::ranges::count(points, point) == 0)
                    points.push_back(point);
            std::ranges::sort(points);
            for (std::size_t i = 1; i < points.size(); ++i)
                if (const NotePair pair{points[i - 1], points[i]}; pair != NotePair{start, end})
                    pairs.push_back(pair);
        }
    return pairs;
}

void RoadMainGameManager::Init()
{
    const SongMusicDataModel& chart = GameManager::Instance().CurrentSongMusicData;
    const auto last =
        std::ranges::find(chart.eventList.rbegin(), chart.eventList.rend(), true, &EventNoteData::IsMainNote);
    if (last != chart.eventList.rend())
    {
        float runUp = FIRST_SEGMENT_RUN_UP;
        for (const NotePair pair : GenIndexSimpleRoads(chart, *last))
        {
            const EventNoteData* from = FindMainNote(chart, pair.x);
            const EventNoteData* to = FindMainNote(chart, pair.y);
            // The run-up goes to the first pair alone. It moves the start back and lengthens the
            // segment by as much, so the end stays put: notes at z 10 and 50 give a start of -5
            // and a length of 55.
            const float extra = std::exchange(runUp, 0.0f);
            if (from && to)
            {
                const float start = DistanceOf(*from) - extra;
                AddSegment({{0, 0, start}, DistanceOf(*to) - start, to->StartTime});
            }
        }
    }
    AddZones(chart.blankRoads, *BlankZoneTemplate);
    AddZones(chart.characterRoads, *CharacterZoneTemplate);
    LayLeadIn();
}

void RoadMainGameManager::LoopRoad(Vec3 posInit, float size)
{
    RetireWhatIsLongPast();
    AddSegment({posInit, size, 0});
}

void RoadMainGameManager::ClearListSimpleRoads()
{
    // Both lists are emptied before the rebuilding, because AddSegment appends to both of them.
    for (const Handle<SimpleRoad>& road : std::exchange(listSimpleRoads, {}))
        if (road)
            road->Object().Destroy();
    for (const Stretch& stretch : std::exchange(m_stretches, {}))
    {
        SimpleRoad& road = AddSegment(stretch);
        // AddSegment hides only what is too far ahead. What lies behind is hidden here and kept
        // out of m_waiting, so that it is a rewind that shows it again.
        if (road.meshCreator->EndZ() < -SEEN_BEHIND)
            road.Object().SetActive(false);
    }
}

SimpleRoad* RoadMainGameManager::FindOnGround(Vec3 checkPoint)
{
    SimpleRoad* ground = nullptr;
    for (const Handle<SimpleRoad>& road : listSimpleRoads)
    {
        // The loop goes on after a match because the end box of every segment must be re-armed.
        // Where two segments overlap, the earlier in the list wins.
        road->ReactiveEndRoadBox();
        if (!ground && road->CheckOnGround(checkPoint))
            ground = road.Get();
    }
    m_wasRewound = true;
    return ground;
}

bool RoadMainGameManager::IsOnLeadIn(Vec3 checkPoint) const
{
    const float start = LeadIn->Object().Local.Position.z;
    return checkPoint.z >= start && checkPoint.z <= start + LeadIn->Length;
}

// A single pass suffices while the segments are listed in order along the road. From 3, with shown
// pieces at 0-10, 9-20 and 25-30, the reach grows to 10, then 20, and stops there. Hidden pieces
// do not extend it.
float RoadMainGameManager::UnbrokenUntil(float fromZ) const
{
    float reach = fromZ;
    const auto extend = [&reach](const RoadMesh& piece) {
        if (piece.IsActiveAndEnabled() && piece.Object().WorldPosition().z <= reach)
            reach = std::max(reach, piece.EndZ());
    };
    extend(*LeadIn);
    for (const Handle<SimpleRoad>& road : listSimpleRoads)
        extend(*road->meshRenderer);
    return reach;
}

void RoadMainGameManager::LateUpdate()
{
    // Only now is the road sure to stand where the rewind has put it.
    if (std::exchange(m_wasRewound, false))
        for (const Handle<SimpleRoad>& road : listSimpleRoads)
            if (road->meshCreator->EndZ() > -SEEN_BEHIND && IsNear(road->Object()))
                road->Object().SetActive(true);

    // The keys rise with z and the pieces share a parent, so the first one still too far ends the
    // search. Entries whose piece is gone are dropped on the way.
    for (; !m_waiting.empty(); m_waiting.erase(m_waiting.begin()))
        if (GameObject* piece = m_waiting.begin()->second.Get())
        {
            if (!IsNear(*piece))
                break;
            piece->SetActive(true);
        }
}

SimpleRoad& RoadMainGameManager::AddSegment(const Stretch& stretch)
{
    const ThemesInGameConfig& theme = ThemesInGameDatabase::Instance().GetCurrentTheme();
    const Template& kind = theme.HasPrivateFxRoad && theme.PrivateRoad ? *theme.PrivateRoad : *SegmentTemplate;
    auto& road = kind.Instantiate(*roadParent).Get<SimpleRoad>();
    road.SetUp(stretch.Start, stretch.Length, stretch.EndTime);
    listSimpleRoads.push_back(road);
    m_stretches.push_back(stretch);
    HideUntilNear(road.Object());
    return road;
}

void RoadMainGameManager::AddZones(std::span<const MapEditor::BlankRoadEditorData> zones, const Template& kind)
{
    const SongMusicDataModel& chart = GameManager::Instance().CurrentSongMusicData;
    for (const auto [start, end] : zones)
    {
        const EventNoteData* from = FindMainNote(chart, start);
        const EventNoteData* to = FindMainNote(chart, end);
        // A zone whose notes are not both in the chart is left out.
        if (!from || !to)
            continue;
        GameObject& zone = kind.Instantiate(*roadParent);
        zone.Get<RoadZone>().SetUp({0, 0, DistanceOf(*from)}, DistanceOf(*to) - DistanceOf(*from));
        m_zones.push_back({zone, DistanceOf(*to)});
        HideUntilNear(zone);
    }
}

// Up to the first segment, or to the first note when the song opens over a gap.
void RoadMainGameManager::LayLeadIn()
{
    // The segments must have been placed by now. With the first note at 0 and a first segment
    // starting at -17.5, the lead-in runs from -617.5 to -17.5.
    float end = LevelLoader::startNotePositionZ;
    for (const Handle<SimpleRoad>& road : listSimpleRoads)
        end = std::min(end, road->Object().Local.Position.z);
    LeadIn->Object().Local.Position.z = end - LEAD_IN_LENGTH;
    LeadIn->Length = LEAD_IN_LENGTH;
}

// However long the song, only the few pieces around the cat take part in a frame.
void RoadMainGameManager::HideUntilNear(GameObject& piece)
{
    if (IsNear(piece))
        return;
    piece.SetActive(false);
    // Keyed by the local z, which stays the same while the parent moves.
    m_waiting.emplace(piece.Local.Position.z, piece);
}

void RoadMainGameManager::RetireWhatIsLongPast()
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    const float rewindReach = config.RewindTime * SpeedGameController::CurrentRunSpeed + config.SightDistance;
    // The parent's z, negated, is the cat's place along the road. With the parent at -500, a
    // rewind of 3 seconds at speed 10 and a sight of 60, the reach is 90 and whatever ends before
    // 410 goes.
    const float limit = -roadParent->Local.Position.z - rewindReach;

    // Walking backward keeps the indices still to be visited valid after an erase.
    for (std::size_t i = m_stretches.size(); i-- > 0;)
        if (m_stretches[i].EndZ() < limit)
        {
            listSimpleRoads[i]->Object().Destroy();
            listSimpleRoads.erase(listSimpleRoads.begin() + static_cast<std::ptrdiff_t>(i));
            m_stretches.erase(m_stretches.begin() + static_cast<std::ptrdiff_t>(i));
        }
    std::erase_if(m_zones, [limit](const Zone& zone) {
        if (zone.EndZ < limit)
            zone.Object->Destroy();
        return zone.EndZ < limit;
    });
}
} // namespace Zendrik::Tunefurs
