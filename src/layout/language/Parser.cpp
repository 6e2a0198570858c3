#include "layout/language/Parser.h"

#include "layout/language/Expression.h"
#include "layout/language/Solver.h"

#include <algorithm>
#include <stdexcept>

namespace Orvalo {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : mScanner(text) {}

    ViewProxyList Text(CRapidpaneScope& scope)
    {
        ViewProxyList views = Items(scope, nullptr);
        if (!mScanner.AtEnd())
            ThrowLayoutSyntaxError();
        return views;
    }

private:
    ViewProxyList Items(CRapidpaneScope& scope, const ViewProxy* parent)
    {
        ViewProxyList views;
        while (const auto name = mScanner.AcceptIdentifier()) {
            if (mScanner.Accept("=")) {
                scope.Define(*name, EvaluateValue(mScanner, scope, ";"));
                mScanner.Expect(";");
                continue;
            }
            mScanner.Expect("(");
            if (*name == "step" && !SeesAttributes())
                Step(scope);
            else if (*name == "align_centers" && !SeesAttributes())
                AlignCenters(scope);
            else
                views.push_back(View(*name, scope, parent));
        }
        return views;
    }

    // Keywords are not reserved: followed by attributes, they are class names.
    bool SeesAttributes() const
    {
        CUlaScanner ahead = mScanner;
        return ahead.Sees(")") || (ahead.AcceptIdentifier() && ahead.Sees(":"));
    }

    void Step(CExpressionScope& scope)
    {
        WrappingInt value = Argument(scope);
        const WrappingInt stride = Argument(scope);
        for (const std::string_view name : ResultNames()) {
            scope.DefineInt(name, value.Get());
            value += stride;
        }
    }

    void AlignCenters(CExpressionScope& scope)
    {
        const WrappingInt origin = Argument(scope);
        std::vector<WrappingInt> widths;
        while (!mScanner.Sees("&"))
            widths.push_back(Argument(scope));
        const std::vector<std::string_view> names = ResultNames();
        if (names.size() != widths.size())
            ThrowLayoutSyntaxError();

        const WrappingInt widest = std::max(std::ranges::max(widths), WrappingInt(0));
        for (size_t i = 0; i < names.size(); ++i)
            scope.DefineInt(names[i], (origin + (widest - widths[i]) / 2).Get());
    }

    WrappingInt Argument(const CExpressionScope& scope)
    {
        const int32_t value = EvaluateExpression(mScanner, scope);
        mScanner.Expect(",");
        return value;
    }

    // The end of a statement: &a, &b);
    std::vector<std::string_view> ResultNames()
    {
        std::vector<std::string_view> names;
        do {
            mScanner.Expect("&");
            names.push_back(mScanner.ExpectIdentifier());
        } while (mScanner.Accept(","));
        mScanner.Expect(")");
        mScanner.Expect(";");
        return names;
    }

    std::unique_ptr<ViewProxy> View(std::string_view className, const CRapidpaneScope& scope, const ViewProxy* parent)
    {
        CExpressionScope attributes(&scope);
        Attributes(attributes);
        std::unique_ptr<ViewProxy> view = OpenViewProxy(className, attributes, parent, scope.GetGenerator());
        if (mScanner.Accept(";"))
            return view;

        mScanner.Expect("{");
        CRapidpaneScope block(&scope);
        view->children = Items(block, view.get());
        mScanner.Expect("}");
        return view;
    }

    void Attributes(CExpressionScope& attributes)
    {
        if (mScanner.Accept(")"))
            return;
        do {
            const std::string_view name = mScanner.ExpectIdentifier();
            mScanner.Expect(":");
            attributes.Define(name, EvaluateValue(mScanner, attributes, ",)"));
        } while (mScanner.Accept(","));
        mScanner.Expect(")");
    }

    CUlaScanner mScanner;
};

} // namespace

CView* RunLayoutText(std::string_view text, CRapidpaneScope& rootScope)
{
    const ViewProxyList views = Parser(text).Text(rootScope);
    if (views.size() != 1)
        throw std::logic_error("Warning! (viewProxyList->size() == 1)");

    ViewProxy& root = *views.front();
    MeasureViews(root);
    PlaceViews(root);
    return CloseViewProxy(root, nullptr, rootScope.GetGenerator());
}

} // namespace Orvalo
