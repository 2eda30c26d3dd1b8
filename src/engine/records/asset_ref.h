#pragma once

#include "engine/records/asset.h"

namespace Engine
{

// A record kept in an asset file of its own and read only when it is needed. Its JSON form is the path.
template <class T>
class AssetRef
{
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : m_Path(std::move(path)) {}
    // For a record that a tool or a test has made and that is in no file.
    explicit AssetRef(T record) : m_Unsaved(std::make_shared<T>(std::move(record))) {}

    const std::string& path() const { return m_Path; }

    // Null for an empty reference; throws AssetError. The file is read again once nobody holds the record.
    std::shared_ptr<T> Load() const
    {
        if (m_Path.empty())
            return m_Unsaved;
        std::shared_ptr<T> record = m_Loaded.lock();
        if (!record)
            m_Loaded = record = std::make_shared<T>(LoadAsset<T>(m_Path));
        return record;
    }

    friend Json WriteJson(const AssetRef& value, JsonStyle) { return value.m_Path.empty() ? Json() : value.m_Path; }

    friend void ReadJson(const Json& json, AssetRef& value, JsonStyle)
    {
        value = json.IsNull() ? AssetRef() : AssetRef(json.AsString());
    }

private:
    std::string m_Path;
    std::shared_ptr<T> m_Unsaved;
    mutable std::weak_ptr<T> m_Loaded;
};

} // namespace Engine
