#include "runtime/text/String.h"

#include <algorithm>
#include <ostream>

#include "runtime/Win32.h"
#include "runtime/io/Stream.h"
#include "runtime/memory/Allocation.h"
#include "runtime/memory/Block.h"
#include "runtime/text/Encoding.h"

namespace Orvalo {

struct CStringBody {
    std::basic_string<char, std::char_traits<char>, RetryingAllocator<char>> bytes;
    uint32_t length = 0; // In characters.
};

CString CString::FromUtf8(std::string_view bytes)
{
    CString text;
    text.AssignUtf8(bytes);
    return text;
}

void CString::AssignCString(const char* ascii)
{
    AssignChars({ascii, GetCStringLength(ascii)});
}

void CString::AssignChars(std::string_view ascii)
{
    SetBody(CopyAsciiBytes(ascii), static_cast<uint32_t>(ascii.size()));
}

void CString::AssignUtf8(std::string_view bytes)
{
    SetBody(bytes, CountUtf8Chars(bytes));
}

void CString::AssignUtf16(std::wstring_view units)
{
    AssignUtf8(Utf16ToUtf8(units));
}

void CString::AssignMultiByte(std::string_view bytes, uint32_t codePage)
{
    AssignUtf16(MultiByteToUtf16(bytes, codePage));
}

void CString::AssignRepeatedChar(char32_t character, uint32_t count)
{
    SetBody(RepeatUtf8Bytes(EncodeUtf8Char(character), count), count);
}

void CString::SetBody(std::string_view bytes, uint32_t length)
{
    if (bytes.empty())
        return Clear();
    mBody = std::make_shared<CStringBody>(CStringBody{{bytes.data(), bytes.size()}, length});
}

void CString::MakeUnique()
{
    if (mBody.use_count() > 1)
        mBody = std::make_shared<CStringBody>(*mBody);
}

std::string_view CString::GetUtf8Bytes() const
{
    return mBody ? std::string_view(mBody->bytes) : "";
}

const char* CString::GetTemporaryCString() const
{
    return mBody ? mBody->bytes.c_str() : "";
}

std::wstring CString::ToStdWString() const
{
    return Utf8ToUtf16(GetUtf8Bytes());
}

std::string CString::ToStdString(uint32_t codePage) const
{
    return Utf16ToMultiByte(ToStdWString(), codePage);
}

uint32_t CString::GetUtf16(CBlock& block) const
{
    const std::wstring units = ToStdWString();
    block.AssignBytes(units.data(), units.size() * sizeof(wchar_t));
    return static_cast<uint32_t>(units.size());
}

uint32_t CString::GetMultiByte(CBlock& block, uint32_t codePage) const
{
    const std::string bytes = ToStdString(codePage);
    block.AssignBytes(bytes.data(), bytes.size());
    return static_cast<uint32_t>(bytes.size());
}

uint32_t CString::GetLength() const
{
    return mBody ? mBody->length : 0;
}

CStringIterator CString::GetEnd() const
{
    CStringIterator position(*this);
    position.MoveToEnd();
    return position;
}

CStringIterator CString::GetLastCharIterator() const
{
    CStringIterator position = GetEnd();
    position.Previous();
    return position;
}

CString CString::GetSubstring(const CStringIterator& from, const CStringIterator& to) const
{
    const std::string_view head = GetUtf8Bytes().substr(0, to.GetByteOffset());
    if (from.GetIndex() >= to.GetIndex() || from.GetByteOffset() >= head.size())
        return {};
    return FromUtf8(head.substr(from.GetByteOffset()));
}

CString CString::GetSubstring(const CStringIterator& from, uint32_t count) const
{
    CStringIterator to = from;
    to.SeekChar(from.GetIndex() + std::min(count, GetLength()));
    return GetSubstring(from, to);
}

void CString::ReplaceRange(const CStringIterator& at, uint32_t count, const CString& text)
{
    if (!mBody) {
        *this = text;
        return;
    }
    const size_t offset = std::min<size_t>(at.GetByteOffset(), mBody->bytes.size());
    const uint32_t removed = std::min(count, GetLength() - std::min(at.GetIndex(), GetLength()));
    if (removed == 0 && text.IsEmpty())
        return;

    // The second handle makes the body a shared one when the text is this very string, so it is copied, not changed.
    const CString inserted = text;
    MakeUnique();
    mBody->bytes.replace(offset, Utf8CharsToBytes(GetUtf8Bytes().substr(offset), removed), inserted.GetUtf8Bytes());
    mBody->length += inserted.GetLength() - removed;
    if (mBody->bytes.empty())
        Clear();
}

void CString::ReplaceChars(const CStringIterator& at, uint32_t count, char32_t character, uint32_t copies)
{
    ReplaceRange(at, count, CString(character, copies));
}

void CString::InsertRepeatedChar(const CStringIterator& at, char32_t character, uint32_t count)
{
    Insert(at, CString(character, count));
}

CString CString::Cut(const CStringIterator& at, uint32_t count)
{
    CString piece = GetSubstring(at, count);
    EraseChars(at, count);
    return piece;
}

void CString::MakeUpper()
{
    std::wstring units = ToStdWString();
    ::CharUpperBuffW(units.data(), static_cast<DWORD>(units.size()));
    AssignUtf16(units);
}

char32_t CString::GetMnemonicChar() const
{
    for (CStringIterator position = begin(); position.FindNext('&'); position.Next()) {
        if (const char32_t marked = position.NextChar(); marked != '&')
            return marked;
    }
    return 0;
}

void CString::DoubleAmpersands()
{
    InsertAfterEach('&', '&');
}

void CString::AddLineFeedsAfterReturns()
{
    InsertAfterEach('\r', '\n');
}

void CString::InsertAfterEach(char32_t mark, char32_t addition)
{
    for (CStringIterator position = begin(); position.FindNext(mark); position.Next()) {
        position.Next();
        InsertRepeatedChar(position, addition);
    }
}

void CString::EnsureTrailingNul()
{
    if (!GetUtf8Bytes().ends_with('\0'))
        AppendRepeatedChar(0);
}

void CString::Write(CStream& stream) const
{
    const std::string_view bytes = GetUtf8Bytes();
    stream.WriteUInt32(static_cast<uint32_t>(bytes.size()));
    if (!bytes.empty())
        stream.WriteUInt32(GetLength()).Write(bytes.data(), bytes.size());
}

void CString::Read(CStream& stream)
{
    Clear();
    const uint32_t byteCount = stream.GetUInt32();
    if (byteCount == 0)
        return;

    // A damaged file may say anything, so the stored character count is passed over and the length is checked.
    stream.SkipRead(sizeof(uint32_t));
    stream.RequireReadable(byteCount);
    CMemoryBlock bytes(byteCount);
    stream.Read(bytes.GetData(), byteCount);
    AssignUtf8(bytes.AsText());
}

CString& CString::operator+=(const CString& text)
{
    Append(text);
    return *this;
}

CString& CString::operator+=(char32_t character)
{
    AppendRepeatedChar(character);
    return *this;
}

CString Concatenate(CString a, const CString& b)
{
    a.Append(b);
    return a;
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    return stream << text.GetUtf8Bytes();
}

} // namespace Orvalo
