/*
 * Keeps one shared object per integer id in an ordered map and recycles the objects that are taken
 * out. Removal hands the object to the pool, and `AddNew` draws on that pool before it allocates.
 * Adding and removing only mark the id list as stale; `GetArrayObjID` rebuilds it when it is next
 * asked for.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vexlo
{

// A stack of spare objects.
template <class T>
class ComponentPool
{
public:
    std::shared_ptr<T> Get()
    {
        if (m_Pool.empty())
            return std::make_shared<T>();
        std::shared_ptr<T> spare = std::move(m_Pool.back());
        m_Pool.pop_back();
        return spare;
    }

    void Free(std::shared_ptr<T> component) { m_Pool.push_back(std::move(component)); }

private:
    std::vector<std::shared_ptr<T>> m_Pool;
};

class IComponentMap
{
public:
    virtual ~IComponentMap() = default;
    virtual const std::vector<int>& GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};

// A `T` for each object id. Removed ones are used again.
template <class T>
class ComponentMap : public IComponentMap
{
public:
    // A recycled object keeps the values it had when it was removed, so the caller sets those it
    // relies on.
    T& AddNew(int objID)
    {
        Add(objID, m_Pool.Get());
        return Get(objID);
    }

    void Add(int objID, std::shared_ptr<T> component)
    {
        // Refusing null here is what lets `Get` dereference without a test.
        if (!component || !m_Map.emplace(objID, std::move(component)).second)
            throw std::invalid_argument("The map needs a component and an id that is not taken");
        m_IsArrayChanged = true;
    }

    T& Get(int objID) const { return *m_Map.at(objID); }
    bool IsContain(int objID) const override { return m_Map.contains(objID); }

    void Remove(int objID) override
    {
        // An unknown id gives an empty node, so nothing is pooled and the id list stays valid.
        if (auto entry = m_Map.extract(objID))
        {
            m_Pool.Free(std::move(entry.mapped()));
            m_IsArrayChanged = true;
        }
    }

    void RemoveAll() override
    {
        while (!m_Map.empty())
            Remove(m_Map.begin()->first);
    }

    const std::vector<int>& GetArrayObjID() override
    {
        // Reads and lowers the flag in one step. `Add` and `Remove` never touch the vector itself,
        // so a caller may remove ids while looping over it, as long as nobody asks for the list
        // again meanwhile.
        if (std::exchange(m_IsArrayChanged, false))
        {
            m_ArrayObjID.clear();
            for (const auto& entry : m_Map)
                m_ArrayObjID.push_back(entry.first);
        }
        return m_ArrayObjID;
    }

    const std::vector<int>& GetListObjID() { return GetArrayObjID(); }

private:
    std::map<int, std::shared_ptr<T>> m_Map;
    std::vector<int> m_ArrayObjID;
    bool m_IsArrayChanged = true;
    ComponentPool<T> m_Pool;
};

} // namespace Vexlo
