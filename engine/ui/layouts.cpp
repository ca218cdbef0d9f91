/*
 * Sets the anchors, sizes and offsets of child widgets so that they form one aligned block.
 * Arrange collects the children's sizes, has the subclass turn them into rectangles through Cells,
 * measures the block that these span, and places it around the anchor. Cells must return one
 * rectangle for each size and in the same order, since Arrange pairs them with the children by
 * index.
 */
#include "engine/ui/layouts.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(RowLayout);
ENGINE_TYPE(GridLayout);

void Layout::Describe(Description<Layout>& type) {
    type.Field("Spacing", &Layout::Spacing)
        .Field("Alignment", &Layout::Alignment)
        .Field("FitContent", &Layout::FitContent);
}

void Layout::Arrange() {
    std::vector<Ref<Widget>> children;
    std::vector<Vec2> sizes;
    for (const auto& child : Host().OwnedChildren()) {
        if (const Ref<Widget> widget = child->Find<Widget>(); widget && child->IsSwitchedOn()) {
            children.push_back(widget);
            sizes.push_back(widget->Size());
        }
    }
    const std::vector<Rect> cells = Cells(sizes);
    Vec2 block;
    // A cell whose bottom is at -40 reaches 40 deep. As the block is measured from the cells, it
    // has no spacing after the last one, and is zero without children.
    for (const Rect& cell : cells) block = Max(block, {cell.Right(), -cell.y});
    if (FitContent) Host().Get<Widget>().SetSize(block);

    // Offsets count from the anchor, which is the Alignment point: a centred block of 200 by 100
    // has its top left at (-100, 50).
    const Vec2 topLeft = Vec2{0, block.y} - Scale(block, Alignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        child.AnchorMin = child.AnchorMax = Alignment;
        child.ExtraSize = cells[i].Size();
        child.SetOffset(topLeft + cells[i].Min() + Scale(cells[i].Size(), child.Pivot));
    }
}

void RowLayout::Describe(Description<RowLayout>& type) {
    type.Extends<Layout>().Field("Vertical", &RowLayout::Vertical);
}

std::vector<Rect> RowLayout::Cells(const std::vector<Vec2>& sizes) const {
    Vec2 largest;
    for (const Vec2 size : sizes) largest = Max(largest, size);

    std::vector<Rect> cells;
    float along = 0;
    for (const Vec2 size : sizes) {
        const Vec2 across = Scale(largest - size, Alignment);
        // In a centred row with a spacing of 10, sizes of 50 by 20 and 30 by 40 get the corners
        // (0, -30) and (60, -40).
        const Vec2 corner = Vertical ? Vec2{across.x, -along - size.y} : Vec2{along, across.y - largest.y};
        cells.push_back(Rect::FromMinMax(corner, corner + size));
        along += (Vertical ? size.y : size.x) + Spacing;
    }
    return cells;
}

void GridLayout::Describe(Description<GridLayout>& type) {
    type.Extends<Layout>().Field("CellSize", &GridLayout::CellSize).Field("Columns", &GridLayout::Columns);
}

std::vector<Rect> GridLayout::Cells(const std::vector<Vec2>& sizes) const {
    // Fewer than one column would break the division below.
    const std::size_t columns = std::max(Columns, 1);
    std::vector<Rect> cells;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::size_t column = i % columns, row = i / columns;
        // With three columns, cells of 100 by 100 and a spacing of 10, index 4 is column 1, row 1,
        // with its corner at (110, -210).
        cells.push_back(
            {column * (CellSize.x + Spacing), -(row * (CellSize.y + Spacing)) - CellSize.y, CellSize.x, CellSize.y});
    }
    return cells;
}

}  // namespace engine
