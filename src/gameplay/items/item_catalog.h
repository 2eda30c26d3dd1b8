#pragma once

#include "gameplay/items/item_kind.h"

namespace Vexlo
{

// Every item kind of assets/items/, by file name and then in the order written. docs/levels.md describes the files.
class ItemCatalog
{
public:
    // Read at the first call. Throws an asset error that names the file and the field.
    static const ItemCatalog& Get();

    const std::vector<ItemKind>& kinds() const { return m_Kinds; }
    const ItemKind* Find(std::string_view id) const;

private:
    ItemCatalog();
    void Add(ItemKind kind, std::string_view file);

    std::vector<ItemKind> m_Kinds;
    std::map<std::string, size_t, std::less<>> m_IndexById;
};

} // namespace Vexlo
