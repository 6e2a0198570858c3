// A set of bits named by an enumeration whose values are the masks.
#pragma once

#include <type_traits>

namespace Orvalo {

template <typename Enum>
requires std::is_enum_v<Enum>
class Flags {
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : mBits(static_cast<Word>(flag)) {}

    static constexpr Flags FromBits(Word bits) { return static_cast<Enum>(bits); }
    constexpr Word Bits() const { return mBits; }

    constexpr bool IsEmpty() const { return mBits == 0; }
    constexpr bool Has(Flags all) const { return (mBits & all.mBits) == all.mBits; }
    constexpr bool HasAny(Flags any) const { return (mBits & any.mBits) != 0; }

    constexpr Flags Without(Flags flags) const { return FromBits(static_cast<Word>(mBits & ~flags.mBits)); }
    constexpr Flags With(Flags flags, bool on = true) const { return on ? *this | flags : Without(flags); }
    constexpr void Set(Flags flags, bool on = true) { *this = With(flags, on); }
    constexpr void Clear(Flags flags) { *this = Without(flags); }

    constexpr Flags& operator|=(Flags other) { return *this = *this | other; }
    friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(static_cast<Word>(a.mBits | b.mBits)); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(static_cast<Word>(a.mBits & b.mBits)); }
    friend constexpr Flags operator^(Flags a, Flags b) { return FromBits(static_cast<Word>(a.mBits ^ b.mBits)); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word mBits = 0;
};

} // namespace Orvalo

// Lets two of Enum's values be joined with |. Write it after the enumeration, in its namespace.
#define ORVALO_FLAGS(Enum)                                                                                             \
    constexpr ::Orvalo::Flags<Enum> operator|(Enum a, Enum b)                                                          \
    {                                                                                                                  \
        return ::Orvalo::Flags<Enum>(a) | b;                                                                           \
    }
