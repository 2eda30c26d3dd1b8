#include "engine/render/gl/edge_filter.h"

#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

namespace Engine
{

EdgeFilter::EdgeFilter() : m_Program(Shaders::ForEdgeFilter()) {}

void EdgeFilter::Paint(unsigned pictureTexture) const
{
    m_Program.Use();
    m_Program.Set("uPicture", Shaders::kPictureUnit);
    m_Program.Set("uWalkSteps", Shaders::kEdgeWalkSteps);
    glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, pictureTexture);
    // Its one triangle's corners come from the vertex shader, so it reads no attributes.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // So that the picture is never read while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Engine
