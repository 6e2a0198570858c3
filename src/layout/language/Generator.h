// What the language asks of whoever makes the views.
#pragma once

#include <string_view>

namespace Orvalo {

class CExpressionScope;
class CView;

class CGenerator {
public:
    virtual ~CGenerator() = default;

    // Called as soon as a view's header has been read. The solver takes the view's layout from what this leaves in the
    // view scope.
    virtual void OpenView(std::string_view className, const CExpressionScope& attributeScope,
                          CExpressionScope& viewScope) = 0;
    // Called for parents before children, once the view scope holds the solved geometry. What it returns, null or not,
    // is handed to the view's children as their parent.
    virtual CView* CloseView(std::string_view className, const CExpressionScope& viewScope, CView* parentView) = 0;
};

} // namespace Orvalo
