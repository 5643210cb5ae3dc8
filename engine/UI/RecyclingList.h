// A vertical list of any length that keeps only the rows in view, and hands the others out again.
#pragma once

#include "engine/Scene/Template.h"
#include "engine/UI/Scroller.h"

#include <vector>

namespace Engine
{
class RecyclingList;

class ListDataSource
{
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;

    // Takes a cell from the list's GetCellView and fills it in. Null leaves the row empty.
    virtual GameObject* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;

protected:
    ~ListDataSource() = default;
};

class RecyclingList final : public Scroller
{
public:
    RecyclingList() : Scroller(Axis::Vertical) {}

    ListDataSource* DataSource = nullptr; // lives as long as the list does
    float PaddingTop = 0;
    float PaddingBottom = 0;

    // Asks for every row anew. 0 is the top and 1 the end.
    void ReloadData(float scrollPositionFactor = 0);

    // An active copy of the template. The list makes it as wide as itself and as high as its row.
    GameObject& GetCellView(const Template& kind);

private:
    struct Cell
    {
        Handle<GameObject> View;
        const Template* Kind;
        std::optional<int> Row;
    };

    float MaxPosition() const override;
    void Arrange() override;
    void RecycleOutside(int first, int end);
    void Bind(int row);

    std::vector<float> m_rowTops; // and, last, the bottom of the last row
    std::vector<Cell> m_cells;
    int m_first = 0; // the rows that are bound
    int m_end = 0;
};
} // namespace Engine
