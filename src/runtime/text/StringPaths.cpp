// CString's operations on texts that hold paths.
#include "runtime/text/String.h"

namespace Orvalo {
namespace {

bool IsSeparator(char32_t character)
{
    return character == '\\' || character == '/';
}

} // namespace

char32_t CString::GetPathSeparator() const
{
    return begin().FindNext('/') ? '/' : '\\';
}

bool CString::IsLongerThanRoot() const
{
    CStringIterator position = begin();
    const char32_t first = position.GetChar();
    const char32_t second = position.NextChar();
    switch (GetLength()) {
    case 0:
    case 1:
        return false;
    case 2:
        return !IsSeparator(first) || !IsSeparator(second);
    case 3:
        return second != ':';
    default:
        return true;
    }
}

void CString::RemoveTrailingSeparator()
{
    const CStringIterator last = GetLastCharIterator();
    if (IsLongerThanRoot() && IsSeparator(*last))
        EraseChars(last, 1);
}

CString CString::GetLastPathComponent() const
{
    CString path = *this;
    path.RemoveTrailingSeparator();
    CStringIterator separator = path.end();
    if (!separator.FindPrevious(GetPathSeparator()) || !separator.HasNextChar())
        return path;
    return path.GetTail(++separator);
}

CString::FileNameParts CString::SplitFileName() const
{
    const CString name = GetLastPathComponent();
    CStringIterator dot = name.end();
    if (!dot.FindPrevious('.'))
        return {name, {}};
    return {name.GetHead(dot), name.GetTail(++dot)};
}

} // namespace Orvalo
