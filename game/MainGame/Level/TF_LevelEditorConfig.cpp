/*
 * Derives the lane centres of the road from its width and lane count, and converts between lane
 * indices and places. Instance fills the lane list when it finds it empty, and the lookups rely on
 * that list and on maxIndexLane, which AllLanePosX sets along the way.
 */
#include "game/MainGame/Level/TF_LevelEditorConfig.h"

#include "engine/Storage/Resources.h"

namespace Zendrik::Tunefurs::MapEditor
{
TF_LevelEditorConfig& TF_LevelEditorConfig::Instance()
{
    auto& config = KeptRecord<TF_LevelEditorConfig>("TF_EditorConfig");
    if (config.listLanePosX.empty())
        config.InitSingleton();
    return config;
}

void TF_LevelEditorConfig::InitSingleton()
{
    listLanePosX = AllLanePosX();
}

std::vector<float> TF_LevelEditorConfig::AllLanePosX()
{
    maxIndexLane = amountLane - 1;
    lineSpacing = laneWidth / static_cast<float>(amountLane);
    std::vector<float> lanes;
    // The half step puts each place at the centre of its lane, with the road centred on 0: 7 lanes
    // over a width of 7 run from -3 to 3.
    for (int i = 0; i < amountLane; ++i)
        lanes.push_back((static_cast<float>(i) + 0.5f) * lineSpacing - laneWidth * 0.5f);
    return lanes;
}

int TF_LevelEditorConfig::ClampIndexLane(int index) const
{
    return std::max(0, std::min(index, maxIndexLane));
}

int TF_LevelEditorConfig::ClosestIndexLane(Vec3 point) const
{
    // On a tie the lower index wins: with lanes at 0 and 1, a point at 0.5 gets the lane at 0.
    const auto nearest = std::ranges::min_element(listLanePosX, {}, [&](float x) { return std::abs(x - point.x); });
    return static_cast<int>(nearest - listLanePosX.begin());
}

float TF_LevelEditorConfig::LanePosX(int index) const
{
    // Clamping makes any index usable, but at() still throws if the list is empty.
    return listLanePosX.at(ClampIndexLane(index));
}

Vec3 TF_LevelEditorConfig::CalculateTilePosition(const TileData& tile) const
{
    return {LanePosX(tile.IndexLane), 0, tile.StartTime * ingameSpeed};
}
} // namespace Zendrik::Tunefurs::MapEditor
