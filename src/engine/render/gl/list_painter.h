#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_array.h"

namespace Engine
{

class TextureCache;

// Draws draw lists whose vertices have this kind of position, under whatever blending and depth test is set.
template <class Position>
class ListPainter
{
public:
    ListPainter(const ShaderSource& shaders, TextureCache& textures, FrameStats& stats);

    void Paint(const DrawList<Position>& list, const Mat4& toClip);

private:
    Program m_Program;
    VertexArray m_Array;
    TextureCache& m_Textures;
    FrameStats& m_Stats;
};

} // namespace Engine
