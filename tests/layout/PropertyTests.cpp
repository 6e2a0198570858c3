#include "layout/language/PropertyList.h"
#include "layout/language/Scope.h"

#include <gtest/gtest.h>

namespace Orvalo {
namespace {

using enum UlaPropertyType;

TEST(LayoutProperties, AScopeListsItsOwnVariablesByType)
{
    CExpressionScope outer, scope(&outer);
    outer.DefineInt("inherited", 1);
    scope.DefineInt("x", 3);
    scope.DefineString("t", "abc");
    scope.Define("c", {1234, "abcd"});

    const CUlaVariablePropertyList list = scope.Enumerate();
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.FindByName("x")->GetInt(), 3);
    EXPECT_EQ(list.FindByName("t")->GetString(), "abc");
    EXPECT_EQ(list.FindByName("c")->GetType(), kNone);
    EXPECT_THROW(list.FindByName("x")->GetString(), std::invalid_argument);
    EXPECT_THROW(list.FindByName("t")->GetInt(), std::invalid_argument);
}

TEST(LayoutProperties, JoinedListsAreRenumberedAndWalkedInOrder)
{
    CUlaVariablePropertyList first, second;
    first.AddName("a");
    second.AddVariable("b", kInteger, "", 2, true);
    second.Add({});

    const CUlaVariablePropertyList joined = first.Concat(second);
    const CUlaVariableProperty* b = joined.NextOf(joined.NextOf(nullptr));
    EXPECT_EQ(b->GetIndex(), 1u);
    EXPECT_EQ(b->GetFirstFlag(), true);
    EXPECT_EQ(b->GetSecondFlag(), std::nullopt);
    EXPECT_EQ(joined.After(*b), joined.FindByName(std::nullopt));
    EXPECT_EQ(joined.After(joined.GetAt(2)), nullptr);
    EXPECT_THROW(joined.GetAt(3), std::invalid_argument);
    EXPECT_THROW(first.After(*b), std::invalid_argument);
}

TEST(LayoutProperties, ACopyDropsTheValueThatItsTypeForbids)
{
    CUlaVariableProperty untyped, copy;
    untyped.SetString("text");
    EXPECT_THROW(untyped.SetInt(1), std::invalid_argument);
    copy.CopyVariableFrom(untyped);

    untyped.SetType(kText);
    copy.SetType(kText);
    EXPECT_EQ(untyped.GetString(), "text");
    EXPECT_EQ(copy.GetString(), std::nullopt);
}

} // namespace
} // namespace Orvalo
