/*
 * Shows a long column of rows with a few views. ReloadData asks the source for the heights and
 * sums them into m_rowTops; after that Arrange, which Scroller calls in each step, finds the rows
 * in view, takes back the views of the others and binds the newcomers. A bound cell has a Row, and
 * a spare one is inactive and has none. Changes in the data are not noticed until ReloadData is
 * called.
 */
#include "engine/UI/RecyclingList.h"

#include "engine/UI/RectTransform.h"

namespace Engine
{
void RecyclingList::ReloadData(float scrollPositionFactor)
{
    // An empty range gives back all the views, so each row in view is bound afresh.
    RecycleOutside(0, 0);
    m_first = m_end = 0;

    const int count = DataSource ? DataSource->GetNumberOfCells(*this) : 0;
    m_rowTops.assign(1, PaddingTop);
    for (int row = 0; row < count; ++row)
        m_rowTops.push_back(m_rowTops.back() + DataSource->GetCellViewSize(*this, row));
    // Needs the finished m_rowTops for the range, and binds the first rows at once through
    // Arrange.
    JumpTo(scrollPositionFactor * MaxPosition());
}

GameObject& RecyclingList::GetCellView(const Template& kind)
{
    // Switching the view on at once keeps it from being handed out twice before Bind gives it a
    // row.
    for (const Cell& cell : m_cells)
        if (cell.Kind == &kind && !cell.View->IsActiveSelf() && !cell.Row)
        {
            cell.View->SetActive(true);
            return *cell.View;
        }
    GameObject& view = kind.Instantiate(Object());
    m_cells.push_back({view, &kind, std::nullopt});
    return view;
}

float RecyclingList::MaxPosition() const
{
    return m_rowTops.empty() ? 0 : std::max(0.0f, m_rowTops.back() + PaddingBottom - ViewLength());
}

void RecyclingList::Arrange()
{
    // No rows, or nothing loaded yet; the searches below need at least one row.
    if (m_rowTops.size() < 2)
        return;
    const auto tops = m_rowTops.begin();
    // The first row whose bottom lies below the top of the view, up to the first whose top is at
    // or past its end. With tops 0, 100, 200 and a last bottom of 300, position 150 and a view of
    // 100 give rows 1 and 2.
    const auto first = static_cast<int>(std::upper_bound(tops + 1, m_rowTops.end(), Position()) - (tops + 1));
    const auto end = static_cast<int>(std::lower_bound(tops, m_rowTops.end() - 1, Position() + ViewLength()) - tops);

    // Comes before binding, so that views which just left can serve the rows that arrive.
    RecycleOutside(first, end);
    for (int row = first; row < end; ++row)
        if (row < m_first || row >= m_end)
            Bind(row);
    m_first = first;
    m_end = end;

    for (const Cell& cell : m_cells)
        if (cell.Row)
            cell.View->Local.Position.y = Position() - tops[*cell.Row];
}

void RecyclingList::RecycleOutside(int first, int end)
{
    for (Cell& cell : m_cells)
        if (cell.Row && (*cell.Row < first || *cell.Row >= end))
        {
            cell.Row.reset();
            cell.View->SetActive(false);
        }
}

void RecyclingList::Bind(int row)
{
    GameObject* view = DataSource->GetCellView(*this, row, row);
    if (!view)
        return;
    // The source must return a view that came from this list's GetCellView.
    const auto cell = std::ranges::find(m_cells, Handle(view), &Cell::View);
    ENGINE_ASSERT(cell != m_cells.end());
    cell->Row = row;

    const auto top = m_rowTops.begin() + row;
    // Sets the y position to 0 as well; Arrange puts it right afterwards.
    SetPlace(*view, At::Top().Wide().Height(top[1] - top[0]));
}
} // namespace Engine
