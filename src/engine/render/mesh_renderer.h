#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine
{

// Shows a mesh where its object stands.
class MeshRenderer : public Drawable
{
public:
    Color tint = kWhite; // multiplies the mesh's colours; costs no extra draw call
    bool castsShadow = true;

    const MeshPtr& mesh() const { return m_Mesh; }
    void SetMesh(MeshPtr mesh) { m_Mesh = std::move(mesh); }
    const MaterialPtr& material() const { return m_Material; }
    // None gives the default back.
    void SetMaterial(const MaterialPtr& material) { m_Material = material ? material : Material::Default(); }

    // The axis-aligned box in the world; a point without a mesh.
    Bounds bounds() const;

    void Draw(RenderFrame& frame) override;

private:
    MeshPtr m_Mesh;
    MaterialPtr m_Material = Material::Default();
};

// A mesh and how to draw it.
struct Model
{
    MeshPtr mesh;
    MaterialPtr material;
};

// A new child that shows the model and casts no shadow.
SceneObject& AddScenery(SceneObject& parent, std::string name, const Model& model);

} // namespace Engine
