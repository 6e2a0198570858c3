// The texts of localized-string keys, by key path ("/Orvalo/Language"). The table starts from the module's GStr
// resources; CString::Localize adds every key it resolves, so a key's first text lasts as long as the table does.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/text/String.h"

namespace Orvalo {

class CContainer;
class CModuleResources;

class CStringTable {
public:
    enum class IfPresent { kKeep, kReplace };

    static CStringTable* GetInstance(bool create = true);

    CStringTable();
    explicit CStringTable(const CModuleResources& resources);

    std::optional<CString> Lookup(std::string_view key) const;
    // False when the key was there already and kept its text.
    bool Insert(std::string_view key, const CString& value, IfPresent ifPresent);
    // Reads UTF-16 lines of the form "$$$/Key=Text", big-endian unless a byte-order mark says otherwise.
    void LoadResource(CContainer& resource, IfPresent ifPresent);
    void Clear() { mTexts.clear(); }

private:
    std::unordered_map<std::string, CString> mTexts;
};

} // namespace Orvalo
