// One build of a layout text: turns each view of the text into calls on its class's builder, with the layout record
// and the attribute readers set up for that view.
#pragma once

#include "layout/ViewBuilderBase.h"
#include "layout/language/Generator.h"
#include "layout/language/Scope.h"

#include <memory>

namespace Orvalo {

class CUlaGenerator final : public CGenerator {
public:
    // The record points to the generator for as long as that lives.
    explicit CUlaGenerator(UlaLayoutRecord& record);
    ~CUlaGenerator() override;

    // If this throws, a window that the text created is gone again.
    CView* Build(std::string_view text);

    CExpressionScope& GetConstantTable() { return *mConstantTable; }
    // Where the attribute readers look. Null except while a builder runs.
    const CExpressionScope* GetCurrentScope() const { return mCurrentScope; }

    void OpenView(std::string_view className, const CExpressionScope& attributeScope,
                  CExpressionScope& viewScope) override;
    CView* CloseView(std::string_view className, const CExpressionScope& viewScope, CView* parentView) override;

private:
    void OpenWindow(const CWindowBuilderBase& builder);
    void AdoptWindow(const CWindowBuilderBase& builder, CWindow& window);
    void DiscardOwnWindow() noexcept;
    void PreparePane(const CPaneBuilderBase& builder);
    void ReportRootSize();

    UlaLayoutRecord& mRecord;
    CUlaGenerator* mOuterGenerator;
    std::unique_ptr<CRapidpaneScope> mConstantTable;
    const CExpressionScope* mCurrentScope = nullptr;

    const bool mMeasureOnly;
    bool mMeasured = false;

    CWindow* mOwnWindow = nullptr; // created by this build, rather than given to it
    const CWindowBuilderBase* mOwnWindowBuilder = nullptr;
    const CPaneBuilderBase* mMeasuringBuilder = nullptr; // any that has used the context
};

// Null for a class without a builder, a window class in a build without a window, and a pane without a parent.
CView* CreateViewWithBuilder(UlaLayoutRecord& record, std::string_view className, CView* parentView);

} // namespace Orvalo
