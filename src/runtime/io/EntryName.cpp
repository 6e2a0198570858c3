#include "runtime/io/EntryName.h"

#include "runtime/io/Path.h"

namespace Orvalo {
namespace {

// Windows drops the dots and blanks that end a name, so one made of nothing else means the folder or its parent.
bool NamesAChild(const std::wstring& name)
{
    using namespace std::literals;
    return name.find_first_of(L"\\/:\0"sv) == name.npos && name.find_first_not_of(L". ") != name.npos;
}

} // namespace

EntryName EntryName::FromKey(const CString& key)
{
    return EntryName(Localized(key).ToStdWString());
}

EntryName EntryName::Literal(const CString& name)
{
    const std::wstring text = name.ToStdWString();
    return EntryName(NamesAChild(text) ? std::optional(text) : std::nullopt);
}

std::optional<std::wstring> EntryName::GetPathIn(const std::wstring& folderPath) const
{
    if (!mName)
        return std::nullopt;
    return AppendPathSeparator(folderPath) + *mName;
}

} // namespace Orvalo
