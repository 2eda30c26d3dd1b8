#pragma once

#include "engine/records/serialize.h"

namespace Vexlo
{

// Turns records into JSON text and back, by the rules of engine/records/serialize.h.
// Its operations depend on the record's type, so they cannot be virtual; every implementation shares them.
class IJsonService
{
public:
    virtual ~IJsonService() = default;

    template <class T>
    std::string ToJson(const T& record) const
    {
        return Engine::ToJsonText(record);
    }

    // Nothing for an empty text, and for one that is not the JSON of a T.
    template <class T>
    std::optional<T> FromJson(std::string_view json) const
    {
        return Engine::FromJsonText<T>(json);
    }
};

class EngineJsonModule : public IJsonService
{};

// The one in use. It also reads text of no known shape.
class JsonTextModule : public IJsonService
{
public:
    // Throws JsonError when the text is not a JSON object.
    Engine::Json ToJObject(std::string_view json) const { return Engine::Json::Parse(json).AsObject(); }
};

} // namespace Vexlo
