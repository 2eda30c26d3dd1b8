#pragma once

#include "core/storage/json_service.h"

#include <functional>

namespace Vexlo
{

// A store of typed values and whole records by key. Whatever is missing or unreadable gives the caller's default,
// and reading never writes.
class IDataService
{
public:
    explicit IDataService(const IJsonService& jsonService) : m_JsonService(jsonService) {}
    virtual ~IDataService() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    template <class T>
    void SetObject(std::string_view key, const T& value)
    {
        SetString(key, m_JsonService.ToJson(value));
    }

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    // T is a record or a `shared_ptr` to one; the latter gives back the default itself, not a copy.
    template <class T>
    T GetObject(std::string_view key, T defaultValue) const
    {
        return m_JsonService.FromJson<T>(GetString(key, "")).value_or(std::move(defaultValue));
    }

    // Tells whether everything written so far is on disk. A failure is logged, and the next call tries again.
    virtual bool Save() = 0;
    virtual void Load(std::function<void(bool success)> callback) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

private:
    const IJsonService& m_JsonService;
};

} // namespace Vexlo
