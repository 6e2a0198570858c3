#include "controls/ControlTest.h"
#include "controls/buttons/ButtonControl.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using UnnamedControlTest = ControlTest;

TEST_F(UnnamedControlTest, SendsNothingWhereTheSameControlWithAnIdSends)
{
    // Each is clicked in its middle, which is enough for any of them to report something.
    const std::string controls[] = {
        "CPushButton(button_label: 'Go'",   "CCheckButton(button_label: 'Box'",
        "CIconButton(icon: 'Trash.png'",    "CButton(button_kind: kCheckButton",
        "CCorvaneSlider(width: 100",        "CScrollBar(width: 200, height: 16, slider_maximum: 100",
        "CWellPopup(width: 60, height: 22",
    };
    for (const std::string& control : controls) {
        SCOPED_TRACE(control);
        Open(control + "); " + control + ", view_id: 'named');");
        Click(Window().GetChild(0));
        EXPECT_THAT(TakeMessages(), IsEmpty());
        Click(Window().GetChild(1));
        EXPECT_THAT(TakeMessages(), Not(IsEmpty()));
        Window().Close();
    }
}

TEST_F(UnnamedControlTest, AGroupWithoutAnIdLetsItsButtonsSpeakButReportsNoChoice)
{
    Open(R"(CGroupPane(placement: place_column) {
                CRadioButton(view_id: 'black', button_label: 'Black');
                CRadioButton(view_id: 'white', button_label: 'White');
            })");
    Click("black");
    Click("white");
    EXPECT_THAT(TakeMessages(), ElementsAre("black", "white"));
    EXPECT_TRUE(Find<CButtonControl>("white").IsOn());
}

} // namespace
