#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

// "Engine::Camera"
std::string FullTypeName(const std::type_info& type);
// "Camera"
std::string TypeName(const std::type_info& type);

} // namespace Engine
