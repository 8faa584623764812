// Places the children in a grid of cellSize cells, `spacing` apart, filling rows left to right from
// the top-left. The column count is fixed (FixedColumnCount), derived from the row count
// (FixedRowCount), or as many as fit in the padded width (Flexible, at least 1). The block of cells
// is aligned inside the padded rectangle by childAlignment. Every child is sized to the cell.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    int ColumnCount() const;

private:
    int ColumnsFor(int count) const;
};

}  // namespace engine
