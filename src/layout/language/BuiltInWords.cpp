#include "layout/language/BuiltInWords.h"

namespace Orvalo {

namespace {

struct BuiltInWord {
    constexpr BuiltInWord(std::string_view word, auto meaning) : name(word), value(static_cast<int32_t>(meaning)) {}

    std::string_view name;
    int32_t value;
};

constexpr BuiltInWord kBuiltInWords[] = {
    {"true", 1},
    {"false", 0},
    {"place_column", UlaPlacement::kColumn},
    {"place_row", UlaPlacement::kRow},
    {"place_offscreen", UlaPlacement::kOffscreen},
    {"align_fill", UlaAlignment::kFill},
    {"align_center", UlaAlignment::kCenter},
    {"align_proportional", UlaAlignment::kProportional},
    {"align_left", UlaAlignment::kLeftOrTop},
    {"align_top", UlaAlignment::kLeftOrTop},
    {"align_right", UlaAlignment::kRightOrBottom},
    {"align_bottom", UlaAlignment::kRightOrBottom},
    {"frame_none", 0},
    {"frame_bevel", 1},
    {"frame_rectangle", 2},
};

} // namespace

std::unique_ptr<CRapidpaneScope> CreateRootScope(CGenerator& generator, bool withBuiltInWords)
{
    auto root = std::make_unique<CRapidpaneScope>(nullptr, &generator);
    if (withBuiltInWords) {
        for (const BuiltInWord& word : kBuiltInWords)
            root->DefineInt(word.name, word.value);
    }
    return root;
}

} // namespace Orvalo
