#include "layout/AttributeReaders.h"
#include "layout/BuildViews.h"
#include "layout/LayoutConstants.h"
#include "layout/ViewBuilderBase.h"

#include <gmock/gmock.h>

#include <list>

namespace Orvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The layer never looks inside a view, a window or a context, so a name stands for each.
class LayoutBuild : public testing::Test {
protected:
    template <typename View>
    View& Named(std::string name)
    {
        return reinterpret_cast<View&>(mNames.emplace_back(std::move(name)));
    }

    static const std::string& NameOf(const auto& view) { return reinterpret_cast<const std::string&>(view); }

    struct PaneBuilder : CPaneBuilderBase {
        explicit PaneBuilder(LayoutBuild& owner) : CPaneBuilderBase("Pane"), test(owner) {}

        void RegisterConstants(UlaLayoutRecord& record) const override
        {
            DefineLayoutConstant(record, "kPane_Wide", 40);
        }
        void PrepareLayout(CContext& context, UlaLayoutRecord& record) const override
        {
            test.mLog.push_back("measure in " + NameOf(context));
            record.width = record.width.value_or(10);
            CPaneBuilderBase::PrepareLayout(context, record);
        }
        CView* CreateView(CView& parent, const UlaLayoutRecord& record) const override
        {
            const std::string name(ReadStringAttribute(record, "name", "pane").GetUtf8Bytes());
            const CRect frame = ComputeCushionedRect(record);
            test.mLog.push_back(name + " in " + NameOf(parent) + " from " + std::to_string(frame.left) + " to " +
                                std::to_string(frame.right));
            return &test.Named<CView>(name);
        }
        void ResetContext(CContext& context) const override { test.mLog.push_back("reset " + NameOf(context)); }

        LayoutBuild& test;
    };

    struct WindowBuilder : CWindowBuilderBase {
        explicit WindowBuilder(LayoutBuild& owner) : CWindowBuilderBase("Window"), test(owner) {}

        CWindow* CreateWindow(CExecutable*, const UlaLayoutRecord&) const override
        {
            return &test.Named<CWindow>("new");
        }
        CContext& CreateNativeWindow(CWindow& window) const override
        {
            if (refusesNativeWindow)
                throw std::runtime_error("no window");
            test.mLog.push_back("open " + NameOf(window));
            return reinterpret_cast<CContext&>(window);
        }
        void FinishWindow(CWindow& window, const UlaLayoutRecord& record) const override
        {
            test.mLog.push_back("finish " + NameOf(window) + " at " + std::to_string(record.width.value()));
        }
        void DiscardWindow(CWindow& window) const noexcept override
        {
            test.mLog.push_back("discard " + NameOf(window));
        }
        CView& AsView(CWindow& window) const override { return reinterpret_cast<CView&>(window); }

        LayoutBuild& test;
        bool refusesNativeWindow = false;
    };

    std::list<std::string> mNames;
    std::vector<std::string> mLog;
    PaneBuilder mPaneBuilder{*this};
    WindowBuilder mWindowBuilder{*this};
    UlaLayoutRecord mRecord;
};

TEST_F(LayoutBuild, OpensTheWindowThenMeasuresThenMakesParentsBeforeChildren)
{
    mRecord.targetWindow = &Named<CWindow>("target");
    const CView* root = BuildViewsFromText(mRecord, R"(
        Window(placement: place_row, margin: 1) {
            Pane(name: 'outer') { Pane(name: 'inner', width: kPane_Wide); }
            Pane(name: 'cushioned', cushion: 2, cushion_left: 3);
        })");
    ASSERT_TRUE(root);
    EXPECT_EQ(NameOf(*root), "target");
    EXPECT_THAT(mLog, ElementsAre("open target", "measure in target", "measure in target", "measure in target",
                                  "finish target at 57", "outer in target from 1 to 41", "inner in outer from 0 to 40",
                                  "cushioned in target from 44 to 54", "reset target"));
    EXPECT_EQ(mRecord.generator, nullptr);
}

TEST_F(LayoutBuild, AnUnknownClassKeepsItsRoomButBuildsNothing)
{
    BuildViewsFromText(mRecord, "Window(placement: place_row) { PANE(width: 30) { Pane(name: 'orphan'); } Pane(); }");
    EXPECT_THAT(mLog, ElementsAre("open new", "measure in new", "measure in new", "finish new at 40",
                                  "pane in new from 30 to 40", "reset new"));
}

TEST_F(LayoutBuild, ARootPaneNeedsTheDefaultParent)
{
    EXPECT_EQ(BuildViewsFromText(mRecord, "Pane();"), nullptr);
    mRecord.defaultParentView = &Named<CView>("default");
    EXPECT_NE(BuildViewsFromText(mRecord, "Pane(width: 5);"), nullptr);
    EXPECT_THAT(mLog, ElementsAre("pane in default from 0 to 5"));
}

TEST_F(LayoutBuild, OnlyLayoutFieldsReachAViewFromTheTopOfTheText)
{
    mRecord.defaultParentView = &Named<CView>("default");
    BuildViewsFromText(mRecord, "name = 'top'; width = 7; Pane() { name = 'block'; Pane(); Pane(name: 'four'); }");
    EXPECT_THAT(mLog,
                ElementsAre("pane in default from 0 to 7", "block in pane from 0 to 7", "block in pane from 0 to 7"));
}

TEST_F(LayoutBuild, MeasuringMakesNothing)
{
    CPoint size;
    mRecord.sizeOutput = &size;
    EXPECT_EQ(BuildViewsFromText(mRecord, "Window(margin: 2) { Pane(width: 30, height: 8); }"), nullptr);
    EXPECT_EQ(size, (CPoint{34, 12}));
    EXPECT_THAT(mLog, IsEmpty());
}

TEST_F(LayoutBuild, AFaultyTextLeavesNothingBehind)
{
    for (const char* text : {"Window() { Pane(); oops }", "Window() { Pane(); } Window();"}) {
        mLog.clear();
        EXPECT_THROW(BuildViewsFromText(mRecord, text), std::logic_error);
        EXPECT_THAT(mLog, ElementsAre("open new", "measure in new", "discard new"));
        EXPECT_FALSE(mRecord.generator || mRecord.createdWindow || mRecord.currentContext);
    }
}

TEST_F(LayoutBuild, AFailureDiscardsOnlyAWindowThatTheBuildMade)
{
    mWindowBuilder.refusesNativeWindow = true;
    EXPECT_THROW(BuildViewsFromText(mRecord, "Window();"), std::runtime_error);
    mRecord.targetWindow = &Named<CWindow>("target");
    EXPECT_THROW(BuildViewsFromText(mRecord, "Window();"), std::runtime_error);
    EXPECT_THAT(mLog, ElementsAre("discard new"));
}

TEST_F(LayoutBuild, ABlockNeedsNoTerminatorAndAMissingTextBuildsNothing)
{
    EXPECT_EQ(BuildViewsFromText(mRecord, nullptr), nullptr);
    EXPECT_EQ(BuildViewsFromResourceName(mRecord, "Missing.ula"), nullptr);
    EXPECT_EQ(BuildViewsFromResourceId(mRecord, 999), nullptr);

    CMemoryBlock block;
    block.AssignBytes("Window(); rubbish", 9);
    EXPECT_NE(BuildViewsFromBlock(mRecord, block), nullptr);
}

TEST_F(LayoutBuild, TheLaterBuilderOfANameWins)
{
    const CViewBuilderBase later("Pane");
    EXPECT_EQ(FindViewBuilder("Pane"), &later);
    EXPECT_FALSE(InsertBuilderRegistryEntry(GetViewBuilderRegistry(), "Pane", mPaneBuilder, false));
    BuildViewsFromText(mRecord, "Window() { Pane(); }");
    EXPECT_THAT(mLog, ElementsAre("open new", "finish new at 0"));
}

} // namespace
} // namespace Orvalo
