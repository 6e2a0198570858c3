// A position in a layout text, from which tokens are taken one at a time. White space before a token is skipped. To
// look ahead, scan a copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvalo {

[[noreturn]] void ThrowLayoutSyntaxError();

class CUlaScanner {
public:
    explicit CUlaScanner(std::string_view text) : mRest(text) { SkipWhiteSpace(); }

    bool AtEnd() const { return mRest.empty(); }
    bool Sees(std::string_view punctuation) const { return mRest.starts_with(punctuation); }

    // These take nothing when something else comes next.
    bool Accept(std::string_view punctuation);
    std::optional<std::string_view> AcceptIdentifier();
    std::optional<int32_t> AcceptInteger();
    std::optional<std::string_view> AcceptText(); // without its quotes

    // These throw the syntax error instead.
    void Expect(std::string_view punctuation);
    std::string_view ExpectIdentifier();

private:
    size_t CountWhile(bool (*belongs)(char)) const;
    std::string_view Take(size_t length);
    void SkipWhiteSpace();

    std::string_view mRest;
};

} // namespace Orvalo
