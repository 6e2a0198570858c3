#include "runtime/text/StringTable.h"

#include "runtime/io/MemoryContainer.h"
#include "runtime/system/ModuleResources.h"
#include "runtime/system/Service.h"

namespace Orvalo {
namespace {

constexpr wchar_t kResourceType[] = L"GStr";

// Leaves the container after the byte-order mark, if there is one, and set to the text's byte order.
void ReadByteOrder(CContainer& resource)
{
    constexpr uint16_t kMark = 0xFEFF;
    constexpr uint16_t kReversedMark = 0xFFFE;

    resource.SetSwap(true);
    resource.SetReadPosition(0);
    const uint16_t first = resource.GetUInt16();
    if (first == kReversedMark)
        resource.SetSwap(false);
    else if (first != kMark)
        resource.SetReadPosition(0);
}

bool HasUnit(const CContainer& resource)
{
    return resource.GetRemaining() >= sizeof(uint16_t);
}

std::wstring ReadLine(CContainer& resource)
{
    std::wstring line;
    while (HasUnit(resource)) {
        const wchar_t unit = resource.GetUInt16();
        if (unit == '\r' || unit == '\n')
            break;
        line += unit;
    }
    return line;
}

// Without the quote and the dollar signs that may open the line. Keys are 8-bit text.
std::string ParseKey(std::wstring_view written)
{
    std::string key;
    for (const wchar_t unit : written) {
        if (!key.empty() || (unit != '"' && unit != '$'))
            key += static_cast<char>(unit);
    }
    return key;
}

// Without the escaping backslashes and the quote that may close the line.
CString ParseValue(std::wstring_view written)
{
    std::wstring value;
    bool escaped = false;
    for (const wchar_t unit : written) {
        escaped = unit == '\\' && !escaped;
        if (!escaped)
            value += unit;
    }
    if (value.ends_with('"'))
        value.pop_back();
    return CString(value).ExpandEscapes();
}

} // namespace

CStringTable* CStringTable::GetInstance(bool create)
{
    static CServiceT<CStringTable> service;
    return service.GetInstance(create);
}

CStringTable::CStringTable() : CStringTable(CModuleResources()) {}

CStringTable::CStringTable(const CModuleResources& resources)
{
    const uint32_t count = resources.CountResources(kResourceType);
    for (uint32_t index = 0; index < count; ++index) {
        CMemoryBlock block;
        if (!resources.LoadByIndex(block, kResourceType, index))
            continue;
        CBlockContainer resource(block);
        LoadResource(resource, IfPresent::kReplace);
    }
}

std::optional<CString> CStringTable::Lookup(std::string_view key) const
{
    const auto entry = mTexts.find(std::string(key));
    if (entry == mTexts.end())
        return std::nullopt;
    return entry->second;
}

bool CStringTable::Insert(std::string_view key, const CString& value, IfPresent ifPresent)
{
    if (ifPresent == IfPresent::kKeep)
        return mTexts.try_emplace(std::string(key), value).second;
    mTexts.insert_or_assign(std::string(key), value);
    return true;
}

void CStringTable::LoadResource(CContainer& resource, IfPresent ifPresent)
{
    if (resource.GetSize() < 2 * sizeof(uint16_t))
        return;

    ReadByteOrder(resource);
    while (HasUnit(resource)) {
        const std::wstring line = ReadLine(resource);
        const size_t equals = line.find('=');
        const std::string key = ParseKey(line.substr(0, equals));
        if (!key.empty())
            Insert(key, equals == line.npos ? CString() : ParseValue(line.substr(equals + 1)), ifPresent);
    }
}

} // namespace Orvalo
