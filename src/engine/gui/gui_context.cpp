/*
 * Opens an ImGui frame when the first widget of a pass asks for it, and converts the result into
 * the engine's vertices and scissors. BeginPass creates the ImGui context on first use, feeds it
 * input and opens one window over the whole screen; EndPass closes the window and renders. Draw
 * can then be called, and yields no triangles if the pass was never opened. Widgets work in units
 * from the top left, the engine in pixels from the bottom left, and ToPixel converts between them.
 */
#include "engine/gui/gui_context.h"

#include "engine/canvas/font_files.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/loop/time.h"
#include "platform/run_state.h"

#include <imgui.h>

namespace Engine::Gui
{
namespace
{

// The engine's key number doubles as the index into ImGui's KeysDown, so Create and FeedInput must
// both go through this table.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {{ImGuiKey_LeftArrow, Key::Left},
                                                     {ImGuiKey_RightArrow, Key::Right},
                                                     {ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Enter, Key::Enter}};

float PixelsPerUnit()
{
    return static_cast<float>(Screen::size().x) / kWidth;
}

// Asking for the pixels also builds the atlas, so fonts and padding have to be set before. The
// coverage goes into all four channels, which makes white already multiplied by its alpha.
Bitmap PaintGlyphs(ImFontAtlas& fonts)
{
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    std::transform(coverage, coverage + width * height, bitmap.data(), [](uint8_t a) { return Pixel{a, a, a, a}; });
    return bitmap;
}

void SetLook(ImGuiStyle& style)
{
    style.WindowPadding = {0.f, 0.f};
    style.WindowBorderSize = 0.f;
    style.ScrollbarSize = 0.05f * kWidth;
    style.GrabMinSize = style.ScrollbarSize;
    style.FrameRounding = 12.f;
    style.Colors[ImGuiCol_FrameBg] = {0.05f, 0.06f, 0.12f, 0.95f};
    style.Colors[ImGuiCol_ScrollbarGrab] = {0.6f, 0.65f, 0.8f, 1.f};
}

Vertex2D ToVertex(const ImDrawVert& vertex)
{
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Context::ToPixel({vertex.pos.x, vertex.pos.y}),
            {vertex.uv.x, vertex.uv.y},
            Pixel::From({color.x, color.y, color.z, color.w})};
}

} // namespace

Context& Context::Get()
{
    return Platform::RunState<Context>();
}

Context::~Context()
{
    // The context stays null in a run that never drew a widget.
    if (m_ImGui)
        ImGui::DestroyContext(m_ImGui);
}

Vec2 Context::ToPixel(const Vec2& point)
{
    // On a screen of 540 by 960 a unit is half a pixel, so the top right corner (1080, 0) becomes
    // (540, 960).
    return {point.x * PixelsPerUnit(), static_cast<float>(Screen::size().y) - point.y * PixelsPerUnit()};
}

void Context::Create()
{
    m_ImGui = ImGui::CreateContext();
    SetLook(ImGui::GetStyle());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading and writing its settings file.
    io.IniFilename = nullptr;
    for (const auto& [imGuiKey, key] : kEditingKeys)
        io.KeyMap[imGuiKey] = static_cast<int>(key);

    // Wider glyphs would be read from a blurrier mipmap.
    ImFontConfig glyphs;
    glyphs.OversampleH = 1;
    // Without the face, the library's built-in one serves.
    if (std::filesystem::exists(kMainFace))
        io.Fonts->AddFontFromFileTTF(kMainFace, kFontSize, &glyphs);
    io.Fonts->TexGlyphPadding = 4;
    m_FontTexture = Texture::Create(PaintGlyphs(*io.Fonts));
}

void Context::FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {kWidth, height()};
    // ImGui requires a time step above zero, while the engine's frame may have a length of 0.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const Vec2 pointer = Input::pointerPosition() / PixelsPerUnit();
    // Turned over because the input counts from the bottom and ImGui from the top.
    io.MousePos = {pointer.x, height() - pointer.y};
    io.MouseDown[0] = Input::isPointerHeld();
    // A key that went down and up between two frames is no longer held, but still counts as down
    // for this one.
    for (const auto& [imGuiKey, key] : kEditingKeys)
        io.KeysDown[static_cast<int>(key)] = Input::IsKeyHeld(key) || Input::WasKeyPressed(key);
    io.AddInputCharactersUTF8(Input::typedText().c_str());
}

void Context::BeginPass()
{
    // Only the first call in a pass gets beyond this; the flag stays set until EndPass.
    if (std::exchange(m_IsInPass, true))
        return;
    if (!m_ImGui)
        Create();
    widgets.clear();
    // NewFrame works out clicks and key presses from the input state, so that state must be filled
    // in first.
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.f, 0.f});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void Context::EndPass()
{
    m_HasPicture = std::exchange(m_IsInPass, false);
    // Without a pass there are no widgets, and FindWidget must not find those of an earlier frame.
    if (!m_HasPicture)
        return widgets.clear();
    ImGui::End();
    ImGui::Render();
}

const DrawList2D& Context::Draw()
{
    m_Triangles.Clear();
    m_Triangles.SetTexture(m_FontTexture);
    // Without this check, a frame with no widgets would show the previous picture again.
    if (m_HasPicture)
        for (const ImDrawList* source : std::span(ImGui::GetDrawData()->CmdLists, ImGui::GetDrawData()->CmdListsCount))
            AddTriangles(*source);
    return m_Triangles;
}

void Context::AddTriangles(const ImDrawList& source)
{
    std::vector<Vertex2D> vertices;
    std::ranges::transform(source.VtxBuffer, std::back_inserter(vertices), ToVertex);
    for (const ImDrawCmd& command : source.CmdBuffer)
    {
        const ImVec4& clip = command.ClipRect;
        // ImGui gives left, top, right and bottom. With the y axis turned over, left and bottom
        // make the lower corner, right and top the upper one.
        m_Triangles.SetScissor(Rect{ToPixel({clip.x, clip.w}), ToPixel({clip.z, clip.y})});
        m_Triangles.AddTriangles(vertices, {source.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
    }
}

} // namespace Engine::Gui
