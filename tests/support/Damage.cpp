/*
 * A good file is first cut at each shorter length and then mutated round after round, and each
 * copy goes through Survives(), which runs the reader under an allocation ceiling and reports
 * whether the walk may go on. The Mutator draws all its choices from one seeded generator, so a
 * given round depends on the rounds drawn before it. To repeat a reported round, run with the same
 * seed and at least that many rounds.
 */
#include "support/Damage.h"

#include "support/AllocationCeiling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace Testing {
namespace {

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text with anything after the number, such as "12x", or a negative number gives the fallback,
    // while 0 is accepted and leaves just the cuts.
    return *end == '\0' && value >= 0 && value <= INT32_MAX ? static_cast<int>(value) : fallback;
}

// Values that readers of lengths, counts and numbers tend to trip over.
constexpr uint32_t kEdgeWords[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr char kEdgeCharacters[] = {'\0', '<', '>', '&', '"', '\'', '=', '/', '^', '$', '-', '9', '.', '\xC3', '\xFF'};

class Mutator {
public:
    // The good bytes and the words are referred to, not copied, so both must outlive the mutator.
    Mutator(std::string_view good, const std::vector<std::string_view>& words, uint32_t seed)
        : mGood(good), mWords(words), mRandom(seed)
    {
    }

    std::string Next()
    {
        // Each copy starts again from the good bytes, so damage doesn't pile up over the rounds;
        // one copy gets one to four changes.
        std::string bytes(mGood);
        const int changes = Below(4) + 1;
        for (int i = 0; i < changes; ++i)
            Change(bytes);
        return bytes;
    }

private:
    size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(mRandom); }

    void Change(std::string& bytes)
    {
        // The position may equal the size, which lets insertions append; the cases that overwrite
        // a byte have to check for it.
        const size_t at = Below(bytes.size() + 1);
        // The seventh choice, inserting a word, is drawn only if there are words.
        switch (Below(mWords.empty() ? 6 : 7)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
            break;
        case 1:
            if (at < bytes.size())
                bytes[at] = kEdgeCharacters[Below(std::size(kEdgeCharacters))];
            break;
        case 2: {
            const uint32_t word = kEdgeWords[Below(std::size(kEdgeWords))];
            // Near the end fewer bytes are overwritten: in 10 bytes, position 8 leaves a width of
            // 2.
            const size_t width = std::min<size_t>(4, bytes.size() - std::min(at, bytes.size()));
            // The lowest byte goes first, so 0x7FFF is written as FF 7F 00 00.
            for (size_t i = 0; i < width; ++i)
                bytes[at + i] = static_cast<char>(word >> (8 * i));
            break;
        }
        case 3:
            bytes.erase(at, Below(16) + 1);
            break;
        case 4: {
            const size_t from = Below(bytes.size());
            const std::string slice = bytes.substr(from, Below(32) + 1);
            bytes.insert(at, slice);
            break;
        }
        case 5:
            bytes.insert(at, 1, static_cast<char>(Below(256)));
            break;
        default:
            bytes.insert(at, mWords[Below(mWords.size())]);
            break;
        }
    }

    std::string_view mGood;
    const std::vector<std::string_view>& mWords;
    std::mt19937 mRandom;
};

std::string Shown(const std::string& bytes)
{
    std::string shown;
    // The unsigned type keeps bytes from 0x80 up from giving negative digit indexes. A backslash
    // is escaped too, as \x5C, so that it can't be taken for the start of an escape.
    for (const unsigned char c : bytes.substr(0, 400)) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            constexpr char kDigits[] = "0123456789ABCDEF";
            shown += {'\\', 'x', kDigits[c >> 4], kDigits[c & 15]};
        }
    }
    return bytes.size() > 400 ? shown + "..." : shown;
}

// False once the copy has made the test fail.
bool Survives(const std::string& bytes, const std::string& what,
              const std::function<void(const std::string& bytes)>& read)
{
    const AllocationCeiling ceiling;
    read(bytes);
    EXPECT_EQ(ceiling.Refused(), 0u) << "a request for " << ceiling.Largest() << " bytes";
    if (!testing::Test::HasFailure())
        return true;
    ADD_FAILURE() << what << ", " << bytes.size() << " bytes: " << Shown(bytes);
    return false;
}

} // namespace

int DamageRounds()
{
    return FromEnvironment("APLANIS_DAMAGE_ROUNDS", 300);
}

void ForEachDamagedCopy(std::string_view good, const std::function<void(const std::string& bytes)>& read)
{
    ForEachDamagedCopy(good, {}, read);
}

void ForEachDamagedCopy(std::string_view good, const std::vector<std::string_view>& words,
                        const std::function<void(const std::string& bytes)>& read)
{
    // HasFailure() covers the whole test, so an earlier failure would otherwise be blamed on the
    // first copy.
    if (testing::Test::HasFailure())
        return;
    for (size_t length = 0; length < good.size(); ++length) {
        if (!Survives(std::string(good.substr(0, length)), "cut", read))
            return;
    }
    const auto seed = static_cast<uint32_t>(FromEnvironment("APLANIS_DAMAGE_SEED", 15));
    Mutator mutator(good, words, seed);
    const int rounds = DamageRounds();
    for (int round = 1; round <= rounds; ++round) {
        if (!Survives(mutator.Next(), "round " + std::to_string(round) + " of seed " + std::to_string(seed), read))
            return;
    }
}

} // namespace Testing
