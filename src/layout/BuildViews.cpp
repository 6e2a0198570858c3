#include "layout/BuildViews.h"

#include "layout/UlaGenerator.h"
#include "runtime/system/ModuleResources.h"

namespace Orvalo {

namespace {

constexpr wchar_t kLayoutResourceType[] = L"ULAf";

} // namespace

CView* BuildViewsFromText(UlaLayoutRecord& record, const char* text)
{
    return text ? CUlaGenerator(record).Build(text) : nullptr;
}

CView* BuildViewsFromBlock(UlaLayoutRecord& record, const CBlock& block)
{
    return BuildViewsFromText(record, std::string(block.AsText()).c_str());
}

CView* BuildViewsFromResourceId(UlaLayoutRecord& record, uint16_t id)
{
    CMemoryBlock text;
    return CModuleResources().LoadById(text, kLayoutResourceType, id) ? BuildViewsFromBlock(record, text) : nullptr;
}

CView* BuildViewsFromResourceName(UlaLayoutRecord& record, const CString& name)
{
    CMemoryBlock text;
    return CModuleResources().LoadByName(text, kLayoutResourceType, name) ? BuildViewsFromBlock(record, text) : nullptr;
}

} // namespace Orvalo
