/*
 * Lays children out in cells of one size, filling each row before the next. ColumnsFor turns the
 * constraint into a column count, which the preferred sizes and SetLayout share, so the reported
 * size matches the cells placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnsFor(int count) const {
    int n = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return n;
        case Constraint::FixedRowCount:
            // Rounded up so the rows suffice: 7 children in 3 rows need 3 columns.
            return std::max(1, (count + n - 1) / n);
        case Constraint::Flexible: {
            RectTransform* self = rectTransform();
            float inner = self ? self->rect().width - padding.horizontal() : 0;
            float pitch = cellSize.x + spacing.x;
            // The last column has no spacing after it, so one is added to the width: 320 with
            // cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps rounding from
            // losing an exact fit.
            int fit = pitch > 0 ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / pitch)) : 1;
            return std::max(1, fit);
        }
    }
    return 1;
}

int GridLayoutGroup::ColumnCount() const { return ColumnsFor(static_cast<int>(Children().size())); }

float GridLayoutGroup::preferredWidth() const {
    int count = static_cast<int>(Children().size());
    // A part-filled single row counts only its children: 2 in a 5-column grid measure two cells
    // wide.
    int cols = std::min(ColumnsFor(count), std::max(count, 1));
    return padding.horizontal() + cols * cellSize.x + (cols - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    int count = static_cast<int>(Children().size());
    int cols = ColumnsFor(count);
    int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    return padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    Rect r = self->rect();
    float fx = AnchorFractionX(childAlignment), fy = AnchorFractionY(childAlignment);
    float x0 = padding.left + (r.width - preferredWidth()) * fx;
    float y0 = padding.top + (r.height - preferredHeight()) * fy;
    const auto& kids = Children();
    int cols = ColumnsFor(static_cast<int>(kids.size()));
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(kids[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
