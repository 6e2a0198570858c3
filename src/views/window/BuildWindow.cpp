/*
 * Builds views from a text, a block or a resource into a window that the caller owns. Each public
 * function passes its own view builder to one shared template, which aims the layout record at the
 * window for the length of the build, and then places and prepares the window.
 */
#include "views/window/BuildWindow.h"

#include "runtime/ScopeGuard.h"
#include "views/window/Window.h"

namespace Orvalo {
namespace {

void AimAt(UlaLayoutRecord& record, CWindow* window)
{
    record.parentWindow = window ? window->GetParentExecutable() : nullptr;
    record.targetWindow = window;
    record.defaultParentView = nullptr;
    record.createdWindow = nullptr;
    record.currentContext = nullptr;
}

template <typename BuildViews, typename Source>
void BuildWindow(BuildViews buildViews, UlaLayoutRecord& record, const Source& source, CWindow& window)
{
    AimAt(record, &window);
    // Runs on every way out, a throw included, so that the record does not keep a pointer to a
    // window that may die before it.
    const ScopeGuard forget([&] { AimAt(record, nullptr); });
    // A null or different root skips placement and preparation.
    if (buildViews(record, source) != &window)
        return;
    window.ApplyPlacement();
    window.Prepare();
}

} // namespace

void BuildWindowFromText(UlaLayoutRecord& record, const char* text, CWindow& window)
{
    BuildWindow(BuildViewsFromText, record, text, window);
}

void BuildWindowFromBlock(UlaLayoutRecord& record, const CBlock& block, CWindow& window)
{
    BuildWindow(BuildViewsFromBlock, record, block, window);
}

void BuildWindowFromResourceId(UlaLayoutRecord& record, uint16_t id, CWindow& window)
{
    BuildWindow(BuildViewsFromResourceId, record, id, window);
}

void BuildWindowFromResourceName(UlaLayoutRecord& record, const CString& name, CWindow& window)
{
    BuildWindow(BuildViewsFromResourceName, record, name, window);
}

} // namespace Orvalo
