// Runs a layout text without builders, and keeps what the language hands over for each view.
#pragma once

#include "layout/language/BuiltInWords.h"
#include "layout/language/Parser.h"

#include <map>

namespace Testing {

class RecordingGenerator : public Orvalo::CGenerator {
public:
    explicit RecordingGenerator(std::string_view text) { Orvalo::RunLayoutText(text, *root); }

    void OpenView(std::string_view, const Orvalo::CExpressionScope& attributeScope,
                  Orvalo::CExpressionScope& viewScope) override
    {
        Orvalo::CopyEnclosingScopeVariables(attributeScope, viewScope, root.get());
    }

    Orvalo::CView* CloseView(std::string_view className, const Orvalo::CExpressionScope& viewScope,
                             Orvalo::CView*) override
    {
        Orvalo::CopyScopeVariables(viewScope, views[std::string(className)]);
        const auto number = [&](const char* name) { return std::to_string(viewScope.GetInt(name).value()); };
        frames += (frames.empty() ? "" : "; ") + std::string(className) + " " + number("left") + "," + number("top") +
                  " " + number("width") + "x" + number("height");
        return nullptr;
    }

    const std::unique_ptr<Orvalo::CRapidpaneScope> root = Orvalo::CreateRootScope(*this);
    std::map<std::string, Orvalo::CExpressionScope> views; // by class name
    std::string frames;                                    // "A 0,0 10x20; B …", in the order of creation
};

} // namespace Testing
