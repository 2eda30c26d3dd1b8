#pragma once

#include "engine/render/draw_list.h"

#include <map>
#include <string>

struct ImDrawList;
struct ImGuiContext;

namespace Engine::Gui
{

// Runs Dear ImGui on the engine's input and turns its output into the engine's triangles.
class Context
{
public:
    static Context& Get();
    ~Context();

    // Starts this frame's pass, unless it has started.
    void BeginPass();
    void EndPass();
    const DrawList2D& Draw();

    // Of a point in units from the top left.
    static Vec2 ToPixel(const Vec2& point);

    // Where the widgets of the latest pass are, in screen pixels.
    std::map<std::string, Vec2, std::less<>> widgets;

private:
    void Create();
    void FeedInput();
    void AddTriangles(const ImDrawList& source);

    ImGuiContext* m_ImGui = nullptr;
    TexturePtr m_FontTexture;
    DrawList2D m_Triangles;
    bool m_IsInPass = false;
    bool m_HasPicture = false;
};

} // namespace Engine::Gui
