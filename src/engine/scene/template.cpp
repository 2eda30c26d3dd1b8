/*
 * Makes objects from shared recipes: the builder and then `prepare` run inside one Scene::Build,
 * so that callbacks wait for both.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace Engine
{

Template::Template(std::string name, Builder build)
    : m_Recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)}))
{}

const Template::Recipe& Template::recipe() const
{
    if (!m_Recipe)
        throw std::logic_error("An empty template was used");
    return *m_Recipe;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, const Template::Builder& prepare)
{
    SceneObject& object = parent ? parent->CreateChild(source.name()) : Scene::Create(source.name());
    try
    {
        Scene::Build([&] {
            source.recipe().build(object);
            if (prepare)
                prepare(object);
        });
    }
    catch (...)
    {
        // A half-built object is already in the scene, so it must be destroyed before the
        // exception goes on to the caller.
        object.Destroy();
        throw;
    }
    return object;
}

} // namespace Engine
