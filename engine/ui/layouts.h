#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Places the switched-on child widgets of its object as one block, in every frame.
class Layout : public Component {
public:
    float Spacing = 0;
    /// Where the block lies in the widget: (0, 0) is bottom left, (1, 1) top right.
    Vec2 Alignment{0.5f, 0.5f};
    /// Gives the widget the block's size, as the content of a scroll view needs.
    bool FitContent = false;

    void Arrange();

    static void Describe(Description<Layout>& type);

protected:
    /// A rectangle for each of the sizes. The block's top left corner is the origin, so they lie below it.
    virtual std::vector<Rect> Cells(const std::vector<Vec2>& sizes) const = 0;
};

/// Side by side, or one under the other. Each child keeps its size.
class RowLayout : public Layout {
public:
    bool Vertical = false;

    static void Describe(Description<RowLayout>& type);

private:
    std::vector<Rect> Cells(const std::vector<Vec2>& sizes) const override;
};

/// In equal cells, row by row.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100, 100};
    int Columns = 1;

    static void Describe(Description<GridLayout>& type);

private:
    std::vector<Rect> Cells(const std::vector<Vec2>& sizes) const override;
};

}  // namespace engine
