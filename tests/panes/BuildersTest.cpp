/*
 * Checks that kFrameworkBuildables and the builder registry name the same classes, then builds
 * each entry from a layout text, draws what came of it and destroys it. Windows are opened as the
 * layout itself, other entries inside a window after a plain text.
 */
#include "layout/ViewBuilderBase.h"
#include "panes/FrameworkBuildables.h"
#include "panes/PaneTest.h"

#include <cstring>
#include <set>
#include <typeinfo>

namespace Orvalo {
namespace {

using namespace Testing;

// The mangled name of a class of ours, which is of that class alone.
bool IsOfClass(const void* object, const std::type_info& type, const char* name)
{
    // Itanium mangling puts the length before a name and an E after a nested one, so CPane ends in
    // 5CPaneE. The length keeps CGridPane, with 9CGridPaneE, from passing as CPane.
    return object && std::string(type.name()).ends_with(std::to_string(std::strlen(name)) + name + "E");
}

struct Builders : PaneTest {};

TEST_F(Builders, AreRegisteredForEveryClassThatALayoutMayName)
{
    std::set<std::string> registered;
    ForEachViewBuilder(GetViewBuilderRegistry(), [&](std::string_view name, const CViewBuilderBase&) {
        registered.emplace(name);
        // Goes on to the next builder.
        return true;
    });
    std::set<std::string> expected;
    for (const Buildable& buildable : kFrameworkBuildables)
        expected.emplace(buildable.name);
    EXPECT_EQ(registered, expected);
}

TEST_F(Builders, BuildDrawAndDestroyEachClass)
{
    for (const auto& [name, makes, attributes] : kFrameworkBuildables) {
        SCOPED_TRACE(name);
        // An entry without attributes must not leave a stray comma in the layout.
        const std::string separator = *attributes ? ", " : "";
        if (makes == Makes::kWindow) {
            CWindow& window = OpenLayout(std::string(name) + "(window_title: 'Subject'" + separator + attributes +
                                         ", window_position_x: 100, window_position_y: 100) {"
                                         "  CStaticText(text: 'Inside'); }");
            EXPECT_TRUE(IsOfClass(&window, typeid(window), name));
            window.DrawVisibleNow(true);
            Settle();
            delete &window;
            continue;
        }

        CWindow& window = Open("CStaticText(view_id: 'before', text: 'Before');" + std::string(name) +
                               "(view_id: 'subject'" + separator + attributes + ");");
        auto* subject = dynamic_cast<CView*>(Log().FindChildById(Id("subject")));
        if (makes == Makes::kNothing) {
            EXPECT_EQ(subject, nullptr);
        } else {
            ASSERT_NE(subject, nullptr);
            EXPECT_TRUE(IsOfClass(subject, typeid(*subject), name));
            subject->DrawVisibleNow(true);
        }
        Settle();
        // Doesn't keep the view alive, so deleting the window must empty it; for kNothing it is
        // empty from the start.
        const ViewRef<CView> survivor(subject);
        delete &window;
        EXPECT_FALSE(survivor);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Orvalo
