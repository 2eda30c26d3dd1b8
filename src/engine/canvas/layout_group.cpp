/*
 * Places children in rows and fits objects to their content. Layout elements list themselves when
 * attached; once a frame the running ones are sorted by depth and updated deepest first, so a
 * parent measures children that already have their new sizes. RebuildLayout does the same for one
 * tree by recursion, without the list.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/text.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Engine
{
namespace
{

const Vec2 kTopLeft{0.f, 1.f};

// Few objects have a layout, so they are listed: finding them in the trees took longer than the rest of a quiet frame.
struct Layouts
{
    struct Turn
    {
        int depth = 0;
        LayoutElement* element = nullptr;
    };

    std::vector<Ref<LayoutElement>> all;
    std::vector<Turn> turns; // good only within a frame; kept for its memory
};

int DepthOf(const SceneObject& object)
{
    return object.parent() ? DepthOf(*object.parent()) + 1 : 0;
}

} // namespace

void LayoutElement::OnAttach()
{
    CanvasElement::OnAttach();
    Platform::RunState<Layouts>().all.emplace_back(*this);
}

Vec2 LayoutGroup::PreferredSize()
{
    m_Children.clear();
    // Inactive children and those with no rectangle take up no room.
    for (int i = 0; i < object().childCount(); ++i)
        if (auto* child = object().child(i).Get<RectTransform>(); child && child->object().activeSelf())
            m_Children.push_back(child);

    // Starting one gap short leaves gaps only between rows: three rows of 20 with spacing 5 give
    // -5 + 3 * 25 = 70.
    Vec2 size(0.f, m_Children.empty() ? 0.f : -spacing.y);
    // The step is the size of the row, so childrenPerRow must be at least 1 or the loop would not
    // advance.
    for (size_t first = 0; first < m_Children.size(); first += RowAt(first).size())
    {
        const Vec2 row = SizeOf(RowAt(first));
        size = {std::max(size.x, row.x), size.y + row.y + spacing.y};
    }
    return size + 2.f * padding;
}

void LayoutGroup::UpdateLayout()
{
    // PreferredSize also refills m_Children, which the loop below walks, so it has to run first.
    const float spare = rectTransform().size().y - PreferredSize().y;
    // Heights are measured down from the top left anchor, hence negative. With 80 to spare and
    // alignment 0.5 the first row starts 40 below the padding.
    float top = -padding.y - spare * (1.f - alignment.y);
    for (size_t first = 0; first < m_Children.size(); first += RowAt(first).size())
    {
        Place(RowAt(first), top);
        top -= SizeOf(RowAt(first)).y + spacing.y;
    }
}

LayoutGroup::Row LayoutGroup::RowAt(size_t first) const
{
    return Row(m_Children).subspan(first, std::min(childrenPerRow(), m_Children.size() - first));
}

Vec2 LayoutGroup::SizeOf(Row row) const
{
    Vec2 size(-spacing.x, 0.f);
    for (const RectTransform* child : row)
        size = {size.x + child->size().x + spacing.x, std::max(size.y, child->size().y)};
    return size;
}

void LayoutGroup::Place(Row row, float top) const
{
    const Vec2 rowSize = SizeOf(row);
    // In a width of 300 with padding 10, a row of 200 leaves 80; alignment 0.5 starts it at 10 +
    // 40 = 50.
    float left = padding.x + (rectTransform().size().x - 2.f * padding.x - rowSize.x) * alignment.x;
    for (RectTransform* child : row)
    {
        const Vec2 size = child->size();
        // The size depends on the anchors, so it is read before they change and set again
        // afterwards.
        if (child->anchorMin() != kTopLeft || child->anchorMax() != kTopLeft)
        {
            child->SetAnchor(kTopLeft);
            child->SetSize(size);
        }
        const float bottom = top - rowSize.y + (rowSize.y - size.y) * alignment.y;
        // An anchored position is that of the pivot, not of the corner, so the pivot's share of
        // the size is added.
        child->SetAnchoredPosition(Vec2(left, bottom) + size * child->pivot());
        left += size.x + spacing.x;
    }
}

void ContentSizeFitter::UpdateLayout()
{
    LayoutGroup* group = object().Get<LayoutGroup>();
    const Vec2 wanted = group ? group->PreferredSize() : object().Require<Text>().PreferredSize();
    rectTransform().SetSize(glm::mix(rectTransform().size(), wanted, glm::bvec2(fitWidth, fitHeight)));
    // The group may have had its turn already this frame, with the old size, so its children are
    // placed again.
    if (group)
        group->UpdateLayout();
}

void RebuildLayout(SceneObject& object)
{
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf())
            RebuildLayout(object.child(i));
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* element = dynamic_cast<LayoutElement*>(&object.component(i)); element && element->enabled())
            element->UpdateLayout();
}

void UpdateRunningLayouts()
{
    auto& [all, turns] = Platform::RunState<Layouts>();
    std::erase(all, Ref<LayoutElement>());
    turns.clear();
    for (const Ref<LayoutElement>& element : all)
        if (element->isRunning())
            turns.push_back({DepthOf(element->object()), element.get()});

    // Elements of equal depth go by instance id, since the sort alone would not promise them a
    // steady order.
    std::ranges::sort(turns, {}, [](const auto& turn) { return std::pair(-turn.depth, turn.element->instanceId()); });
    // An element attached during an update joins `all`, which is no longer being walked here.
    for (const Layouts::Turn& turn : turns)
        Platform::Log::Guarded([&] { turn.element->UpdateLayout(); });
}

} // namespace Engine
