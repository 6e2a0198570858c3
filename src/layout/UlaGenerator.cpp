#include "layout/UlaGenerator.h"

#include "layout/LayoutConstants.h"
#include "layout/language/BuiltInWords.h"
#include "layout/language/Parser.h"
#include "runtime/ScopeGuard.h"

namespace Orvalo {

CUlaGenerator::CUlaGenerator(UlaLayoutRecord& record)
    : mRecord(record),
      mOuterGenerator(record.generator),
      mConstantTable(CreateRootScope(*this)),
      mMeasureOnly(record.sizeOutput != nullptr)
{
    record.generator = this;
}

CUlaGenerator::~CUlaGenerator()
{
    mRecord.generator = mOuterGenerator;
}

CView* CUlaGenerator::Build(std::string_view text)
{
    RegisterFrameworkConstants(mRecord);
    RegisterAllBuilderConstants(mRecord);

    ScopeGuard onFailure([this] { DiscardOwnWindow(); });
    CView* const root = RunLayoutText(text, *mConstantTable);
    if (mMeasuringBuilder)
        mMeasuringBuilder->ResetContext(*mRecord.currentContext);
    onFailure.Dismiss();
    return root;
}

void CUlaGenerator::OpenView(std::string_view className, const CExpressionScope& attributeScope,
                             CExpressionScope& viewScope)
{
    // Layout fields, unlike other variables, also reach a view from the top of the text.
    CopyEnclosingScopeVariables(attributeScope, viewScope, mConstantTable.get());
    ReadLayoutAttributes(mRecord, attributeScope);

    const ScopedValue current(mCurrentScope, &viewScope);
    const CViewBuilderBase* builder = FindViewBuilder(className);
    if (const auto* windowBuilder = dynamic_cast<const CWindowBuilderBase*>(builder))
        OpenWindow(*windowBuilder);
    else if (const auto* paneBuilder = dynamic_cast<const CPaneBuilderBase*>(builder))
        PreparePane(*paneBuilder);
    WriteLayoutAttributes(mRecord, viewScope);
}

CView* CUlaGenerator::CloseView(std::string_view className, const CExpressionScope& viewScope, CView* parentView)
{
    if (mMeasured)
        return nullptr;
    ReadLayoutAttributes(mRecord, viewScope);
    if (mMeasureOnly) {
        ReportRootSize();
        return nullptr;
    }
    const ScopedValue current(mCurrentScope, &viewScope);
    return CreateViewWithBuilder(mRecord, className, parentView);
}

// The native window has to exist this early because the panes measure their texts in it.
void CUlaGenerator::OpenWindow(const CWindowBuilderBase& builder)
{
    if (mMeasureOnly)
        return;
    if (mRecord.targetWindow) {
        builder.AdjustRecord(mRecord);
        AdoptWindow(builder, *mRecord.targetWindow);
    } else if (!mRecord.createdWindow && !mRecord.currentContext) {
        builder.AdjustRecord(mRecord);
        mOwnWindowBuilder = &builder;
        mOwnWindow = builder.CreateWindow(mRecord.parentWindow, mRecord);
        if (mOwnWindow)
            AdoptWindow(builder, *mOwnWindow);
    }
}

void CUlaGenerator::AdoptWindow(const CWindowBuilderBase& builder, CWindow& window)
{
    mRecord.currentContext = &builder.CreateNativeWindow(window);
    mRecord.createdWindow = &window;
}

void CUlaGenerator::DiscardOwnWindow() noexcept
{
    if (!mOwnWindow)
        return;
    mRecord.createdWindow = nullptr;
    mRecord.currentContext = nullptr;
    mOwnWindowBuilder->DiscardWindow(*mOwnWindow);
}

void CUlaGenerator::PreparePane(const CPaneBuilderBase& builder)
{
    if (!mRecord.currentContext)
        return;
    mMeasuringBuilder = &builder;
    builder.PrepareLayout(*mRecord.currentContext, mRecord);
}

void CUlaGenerator::ReportRootSize()
{
    *mRecord.sizeOutput = {mRecord.width.value_or(kUlaUnset), mRecord.height.value_or(kUlaUnset)};
    mMeasured = true;
}

CView* CreateViewWithBuilder(UlaLayoutRecord& record, std::string_view className, CView* parentView)
{
    const CViewBuilderBase* builder = FindViewBuilder(className);
    if (const auto* windowBuilder = dynamic_cast<const CWindowBuilderBase*>(builder)) {
        if (!record.createdWindow)
            return nullptr;
        windowBuilder->FinishWindow(*record.createdWindow, record);
        return &windowBuilder->AsView(*record.createdWindow);
    }
    const auto* paneBuilder = dynamic_cast<const CPaneBuilderBase*>(builder);
    CView* const parent = parentView ? parentView : record.defaultParentView;
    return paneBuilder && parent ? paneBuilder->CreateView(*parent, record) : nullptr;
}

} // namespace Orvalo
