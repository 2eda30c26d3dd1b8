#pragma once

#include "engine/canvas/canvas_element.h"

#include <span>
#include <vector>

namespace Engine
{

// An element that places or sizes rectangles.
class LayoutElement : public CanvasElement
{
public:
    // Once a frame while it runs, children before their parents.
    virtual void UpdateLayout() = 0;

    void OnAttach() override;
};

// Sets its active children side by side in rows, from the top left. They keep their own sizes; their anchors and
// positions are the group's to set.
class LayoutGroup : public LayoutElement
{
public:
    Vec2 spacing{0.f}; // between neighbours in a row, and between rows
    Vec2 padding{0.f}; // at the left and right, and at the top and bottom
    // Where the children stand when there is room to spare: 0 is left or bottom, 1 right or top.
    Vec2 alignment{0.5f};

    Vec2 PreferredSize();
    void UpdateLayout() override;

protected:
    virtual size_t childrenPerRow() const = 0;

private:
    using Row = std::span<RectTransform* const>;

    Row RowAt(size_t first) const;
    Vec2 SizeOf(Row row) const;
    void Place(Row row, float top) const;

    std::vector<RectTransform*> m_Children; // good only within a call; a field so as to keep its memory
};

class HorizontalLayoutGroup final : public LayoutGroup
{
    size_t childrenPerRow() const override { return SIZE_MAX; }
};

class VerticalLayoutGroup final : public LayoutGroup
{
    size_t childrenPerRow() const override { return 1; }
};

class GridLayoutGroup final : public LayoutGroup
{
public:
    explicit GridLayoutGroup(int columns) : m_Columns(std::max(columns, 1)) {}

private:
    size_t childrenPerRow() const override { return m_Columns; }

    size_t m_Columns;
};

// Sizes its object to the layout group or the text on it.
class ContentSizeFitter final : public LayoutElement
{
public:
    bool fitWidth = true;
    bool fitHeight = true;

    void UpdateLayout() override;
};

// Lays out an object and all below it now, for code that needs the result before the frame ends.
void RebuildLayout(SceneObject& object);
// For the frame loop.
void UpdateRunningLayouts();

} // namespace Engine
