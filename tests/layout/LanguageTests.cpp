#include "layout/RecordingGenerator.h"
#include "runtime/FourCC.h"
#include "support/Damage.h"

#include <gmock/gmock.h>

namespace Orvalo {
namespace {

using Testing::RecordingGenerator;
using testing::StrEq;
using testing::ThrowsMessage;

UlaValue Evaluate(const std::string& value)
{
    return *RecordingGenerator("seven = 7; code = 'abcd'; x = " + value + "; V();").root->Lookup("x");
}

void ExpectFailure(const std::string& text, const char* message)
{
    EXPECT_THAT([&] { RecordingGenerator run(text); }, ThrowsMessage<std::logic_error>(StrEq(message))) << text;
}

TEST(LayoutExpressions, FollowTheLanguagesPrecedenceAndArithmetic)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"2 + 3 * 4", 14},
        {"10 - 3 - 2", 5},
        {"-seven / 2", -3},
        {"-7 % 2", -1},
        {"- -+3", 3},
        {"!0 + !5", 1},
        {"((1 < 2) == 1)", 1},
        {"(1 < 2 == 0)", 0},
        {"(0 == 1 < 2)", 1},
        {"(2 <= 2)", 1},
        {"(2 > 2)", 0},
        {"(2 >= 2)", 1},
        {"(2 != 3)", 1},
        {"(1 || 0 && 0)", 1},
        {"(2 && 0)", 0},
        {"min(4, -2, 3)", -2},
        {"max(4, 9, 3)", 9},
        {"dim(2, 5)", 0},
        {"dim(5, 2)", 3},
        {"in(3, 1, 3, 5)", 1},
        {"in(3)", 0},
        {"in(31, 31)", 1},
        {"in(32, 32)", 0},
        {"in(-1, -1)", 0},
        {"4294967298", 2},
        {"2147483647 + 3", -2147483646},
        {"65536 * 65537", 65536},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Evaluate(expression), UlaValue{expected}) << expression;
}

TEST(LayoutExpressions, UnsetSpreadsThroughArithmeticAndFailsEveryTest)
{
    for (const char* expression : {"nothing + 1", "0 * nothing", "-nothing", "(nothing)", "min(nothing, 3)", "7 / 0",
                                   "7 % 0", "2147483648", "2147483648 / -1"})
        EXPECT_EQ(Evaluate(expression).integer, kUlaUnset) << expression;
    for (const char* expression :
         {"(nothing == nothing)", "(nothing != 1)", "(nothing < 1)", "(1 || nothing)", "!nothing", "max(nothing, 0)"})
        EXPECT_EQ(Evaluate(expression).integer, 0) << expression;
}

TEST(LayoutValues, OnlyATextOfFourCharactersHasAnInteger)
{
    const UlaValue code{static_cast<int32_t>(FourCC("abcd")), "abcd"};
    EXPECT_EQ(Evaluate("'abcd'"), code);
    EXPECT_EQ(Evaluate("code "), code);
    EXPECT_EQ(Evaluate("code + 1"), UlaValue{code.integer + 1});
    EXPECT_EQ(Evaluate("' a;b) '"), (UlaValue{kUlaUnset, " a;b) "}));
    EXPECT_EQ(Evaluate("''"), UlaValue{});
}

TEST(LayoutStatements, StepAndAlignCentersDefineTheirNames)
{
    const RecordingGenerator run("step(10, 2 + 3, &a, &b, &c); align_centers(a, 9, 20, &d, &e);"
                                 "align_centers(0, -10, -4, &f, &g); V();");
    for (const auto& [name, value] :
         {std::pair{"a", 10}, {"b", 15}, {"c", 20}, {"d", 15}, {"e", 10}, {"f", 5}, {"g", 2}})
        EXPECT_EQ(run.root->GetInt(name), value) << name;
}

TEST(LayoutStatements, AlignCentersTakesAnyNumberOfWidths)
{
    std::string widths, names;
    for (int i = 0; i <= 300; ++i) {
        widths += ", " + std::to_string(2 * i);
        names += ", &x" + std::to_string(i);
    }
    const RecordingGenerator run("align_centers(0" + widths + names + "); V();");
    EXPECT_EQ(run.root->GetInt("x0"), 300);
    EXPECT_EQ(run.root->GetInt("x299"), 1);
}

TEST(LayoutGrammar, KeywordsAreNotReserved)
{
    const RecordingGenerator run("step = 1; min = 2; minimum = 3;\r\n\t\v\f step(index: step + min * minimum);");
    EXPECT_EQ(run.views.at("step").GetInt("index"), 7);
}

TEST(LayoutScopes, BlocksNestAndAttributesStayInTheirHeader)
{
    const RecordingGenerator run(R"(
        outside = 1;
        Root(own: 5, twice: own * 2, own: 6) {
            a = outside + 1;
            First(seen: own + 0) { a = a + 1; Inner(); }
            Second();
            a = 9;
            Third(A: 10);
        })");
    const auto value = [&](const char* view, const char* name) { return run.views.at(view).GetInt(name); };
    EXPECT_EQ(value("Root", "twice"), 10);
    EXPECT_EQ(value("Root", "own"), 6);
    EXPECT_EQ(value("Root", "a"), std::nullopt);
    EXPECT_EQ(value("First", "seen"), kUlaUnset);
    EXPECT_EQ(value("Inner", "a"), 3);
    EXPECT_EQ(value("Second", "a"), 2);
    EXPECT_EQ(value("Third", "a"), 9);
}

TEST(LayoutGrammar, FaultyTextsThrow)
{
    for (const char* text : {"V()",
                             "V(a: 1,);",
                             "V(a 1);",
                             "V() { } ;",
                             "V() {",
                             "V(); }",
                             "V(a: 'open);",
                             "V(a: 1.5);",
                             "V(a: 'b' + 1);",
                             "V(a: (1 < 2) == 1);",
                             "V(a: (1 < 2 < 3));",
                             "V(a: (1 = 1));",
                             "V(a: foo(1));",
                             "V(a: min(1));",
                             "V(a: dim(1, 2, 3));",
                             "V(a: in());",
                             "step(1, 2); V();",
                             "align_centers(0, 1, 2, &a); V();",
                             "align_centers(0, &a); V();",
                             "9V();",
                             "V\xE9();"})
        ExpectFailure(text, "Warning! (*definition == 0)");
    for (const char* text : {"", "a = 1;", "V(); V();"})
        ExpectFailure(text, "Warning! (viewProxyList->size() == 1)");
    for (const char* text : {"a = nothing; V();", "V(a: nothing );", "V(a: nothing, b: 1);"})
        ExpectFailure(text, "Warning! (variable != NULL)");
}

TEST(LayoutGrammar, EveryUnfinishedTextThrows)
{
    const std::string text = "n = max(1, (2 <= 3 && !0)) % -4; step(n, 2, &a, &b); align_centers(0, a, b, &c, &d);"
                             "Root(title: 'A text', width: in(c, d)) { Child(placement: place_row) { Leaf(); } }";
    EXPECT_NO_THROW(RecordingGenerator{text});
    for (size_t length = 0; length < text.size(); ++length)
        EXPECT_THROW(RecordingGenerator(std::string_view(text).substr(0, length)), std::logic_error) << length;
}

TEST(LayoutGrammar, ADamagedTextThrowsItsOwnErrorOrLaysOut)
{
    const std::string text =
        "n = max(1, (2 <= 3 && !0)) % -4; step(n, 2, &a, &b); align_centers(0, a, b, &c, &d); big = 2147483647;"
        "Root(title: 'A caf\xC3\xA9', width: in(c, d), height: min(a, 200), code: 'abcd') {"
        "  Child(placement: place_row, left: big + 1, top: -big - 1) { Leaf(width: n * 3 / (n - n)); }"
        "  Other(width: max(c, d) % 0) { Leaf(); Leaf(left: n); }"
        "}";
    EXPECT_NO_THROW(RecordingGenerator{text});
    const std::vector<std::string_view> words = {"(",   ")",    "{",     "}",       ";",          ",",
                                                 "'",   "&",    "%",     "/ 0",     "2147483648", "-2147483648",
                                                 "in(", "max(", "step(", "Leaf();", "\\"};
    Testing::ForEachDamagedCopy(text, words, [](const std::string& bytes) {
        try {
            RecordingGenerator run(bytes);
        } catch (const std::logic_error&) {
        }
    });
}

TEST(LayoutScopes, ABlockNeedsAGenerator)
{
    const CExpressionScope plain;
    EXPECT_THAT([&] { CRapidpaneScope block(&plain); },
                ThrowsMessage<std::logic_error>(StrEq("Warning! (viewParentScope)")));
    EXPECT_THAT([] { CRapidpaneScope block(nullptr); },
                ThrowsMessage<std::logic_error>(StrEq("Warning! (fGenerator)")));
}

} // namespace
} // namespace Orvalo
