#include "runtime/text/StringIterator.h"

#include <algorithm>

#include "runtime/text/Encoding.h"
#include "runtime/text/String.h"

namespace Orvalo {

CStringIterator::CStringIterator(const CString& string, uint32_t index) : mString(&string)
{
    SeekChar(index);
}

bool CStringIterator::IsNotAtEnd() const
{
    return mIndex < mString->GetLength();
}

bool CStringIterator::HasNextChar() const
{
    return mIndex + 1 != mString->GetLength();
}

void CStringIterator::SeekChar(uint32_t index)
{
    if (index == 0) {
        mOffset = mIndex = 0;
    } else if (index >= mString->GetLength()) {
        MoveToEnd();
    } else if (index >= mIndex) {
        mOffset += Utf8CharsToBytes(RemainingBytes(), index - mIndex);
        mIndex = index;
    } else {
        while (mIndex > index)
            Previous();
    }
}

void CStringIterator::MoveToEnd()
{
    mOffset = static_cast<uint32_t>(mString->GetUtf8Bytes().size());
    mIndex = mString->GetLength();
}

void CStringIterator::Next()
{
    if (!IsNotAtEnd())
        return;
    mOffset += Utf8CharsToBytes(RemainingBytes(), 1);
    ++mIndex;
}

void CStringIterator::Previous()
{
    if (!IsNotAtStart())
        return;
    std::string_view before = mString->GetUtf8Bytes().substr(0, mOffset);
    while (!before.empty() && Utf8SequenceLength(before.back()) == 0)
        before.remove_suffix(1);
    mOffset = before.empty() ? 0 : static_cast<uint32_t>(before.size() - 1);
    --mIndex;
}

char32_t CStringIterator::GetChar() const
{
    return IsNotAtEnd() ? DecodeUtf8Char(RemainingBytes()).character : 0;
}

char32_t CStringIterator::NextChar()
{
    Next();
    return GetChar();
}

char32_t CStringIterator::GetCharAndNext()
{
    const char32_t character = GetChar();
    Next();
    return character;
}

bool CStringIterator::FindNext(char32_t character)
{
    while (IsNotAtEnd() && GetChar() != character)
        Next();
    return IsNotAtEnd();
}

bool CStringIterator::FindText(const CString& pattern)
{
    const std::string_view wanted = pattern.GetUtf8Bytes();
    while (IsNotAtEnd() && (wanted.empty() || !RemainingBytes().starts_with(wanted)))
        Next();
    return IsNotAtEnd();
}

bool CStringIterator::FindPrevious(char32_t character)
{
    while (IsNotAtStart()) {
        Previous();
        if (GetChar() == character)
            return true;
    }
    return false;
}

CStringIterator& CStringIterator::operator++()
{
    Next();
    return *this;
}

std::string_view CStringIterator::RemainingBytes() const
{
    const std::string_view bytes = mString->GetUtf8Bytes();
    return bytes.substr(std::min<size_t>(mOffset, bytes.size()));
}

} // namespace Orvalo
