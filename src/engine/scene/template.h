#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace Engine
{

// How to make an object: a name, and a function that gives a bare object its components and children.
// Copies are cheap and are the same template.
class Template
{
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder build);

    const std::string& name() const { return recipe().name; }
    explicit operator bool() const { return m_Recipe != nullptr; }
    auto operator<=>(const Template&) const = default;

private:
    friend SceneObject& Instantiate(const Template&, SceneObject*, const Builder&);

    struct Recipe
    {
        std::string name;
        Builder build;
    };

    const Recipe& recipe() const;

    std::shared_ptr<const Recipe> m_Recipe;
};

// Builds a new object. Its components get their first callbacks once the template and then `prepare` are done.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr, const Template::Builder& prepare = {});

} // namespace Engine
