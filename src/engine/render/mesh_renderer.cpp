/*
 * Passes an object's mesh, material, world matrix and tint to the frame, with a separate shadow
 * entry if wanted; without a mesh it adds nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_frame.h"
#include "engine/scene/scene_object.h"

namespace Engine
{

Bounds MeshRenderer::bounds() const
{
    return (m_Mesh ? m_Mesh->bounds() : Bounds{}).Transformed(object().worldMatrix());
}

void MeshRenderer::Draw(RenderFrame& frame)
{
    if (!m_Mesh)
        return;
    const Mat4& localToWorld = object().worldMatrix();
    frame.AddMesh(m_Mesh, m_Material, localToWorld, tint);
    // The shadow is given the mesh's local bounds and the matrix, not the box from `bounds()`,
    // which is already in the world.
    if (castsShadow)
        frame.AddShadow(m_Mesh->bounds(), localToWorld);
}

SceneObject& AddScenery(SceneObject& parent, std::string name, const Model& model)
{
    SceneObject& child = parent.CreateChild(std::move(name));
    auto& renderer = child.Add<MeshRenderer>();
    renderer.SetMesh(model.mesh);
    renderer.SetMaterial(model.material);
    renderer.castsShadow = false;
    return child;
}

} // namespace Engine
