#include "panes/scrolling/Sheet.h"
#include "controls/fields/EditString.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;

class KeyedSheet : public CSheet {
public:
    using CSheet::CSheet;

protected:
    bool DoKey(const CKeyboardMessage& message) override { return DoSheetKey(message) || CSheet::DoKey(message); }
};

struct Sheet : PaneTest {
    Sheet()
    {
        Open("CPane(view_id: 'place', width: 200, height: 100, view_target: true); CEditString(view_id: 'other');");
        sheet = &Find("place").AddChild<KeyedSheet>(PaneSetup{.frame = {0, 0, 200, 100},
                                                              .options = kView_Target | kView_Bullseye,
                                                              .binding = kBind_Scrollable,
                                                              .imageSize = CPoint{200, 500}});
    }

    CEditString& Edit(const CRect& cell = {20, 20, 120, 38})
    {
        return *sheet->BeginEdit(cell, sheet->GetFont(), "old");
    }

    CSheet* sheet;
};

TEST_F(Sheet, EditsInPlaceUntilEnter)
{
    const CEditString& field = Edit();
    EXPECT_EQ(field.GetFrame(), (CRect{19, 20, 121, 39}));
    Type("new\n");
    EXPECT_EQ(field.GetText(), "new");
    EXPECT_FALSE(sheet->IsEditing());
    EXPECT_TRUE(sheet->IsTarget());
}

TEST_F(Sheet, KeepsOneFieldInsideItsFrame)
{
    const ViewRef first(&Edit());
    EXPECT_EQ(Edit({0, 90, 200, 108}).GetFrame(), (CRect{0, 90, 200, 100}));
    EXPECT_FALSE(first);
}

TEST_F(Sheet, EndsTheEditWhenTheCellOrTheKeyboardMovesAway)
{
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"scrolling",
         [&] {
             sheet->ScrollBy({0, 5});
         }},
        {"resizing",
         [&] {
             sheet->SetFrameSize({190, 90});
         }},
        {"a click elsewhere", [&] { Click("other"); }},
        {"deactivation", [&] { Window().Deactivate(); }},
    };
    for (const auto& [name, cause] : causes) {
        const CEditString& field = Edit();
        ASSERT_TRUE(sheet->IsEditing()) << name;
        cause();
        EXPECT_FALSE(sheet->IsEditing()) << name;
        EXPECT_FALSE(field.IsTarget()) << name;
    }
}

} // namespace
} // namespace Orvalo
