#include "layout/language/Expression.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Orvalo {

namespace {

constexpr size_t kCodeLength = 4;
constexpr int32_t kLargestSetMember = 31;

template <typename Operation>
int32_t Arithmetic(int32_t a, int32_t b)
{
    return a == kUlaUnset || b == kUlaUnset ? kUlaUnset : Operation()(WrappingInt(a), WrappingInt(b)).Get();
}

template <typename Operation>
int32_t Division(int32_t a, int32_t b)
{
    return b == 0 ? kUlaUnset : Arithmetic<Operation>(a, b);
}

template <typename Operation>
int32_t Test(int32_t a, int32_t b)
{
    return a != kUlaUnset && b != kUlaUnset && Operation()(a, b);
}

struct BinaryOperator {
    std::string_view token;
    int32_t (*apply)(int32_t, int32_t);
};

constexpr BinaryOperator kOr[] = {{"||", Test<std::logical_or<>>}};
constexpr BinaryOperator kAnd[] = {{"&&", Test<std::logical_and<>>}};
constexpr BinaryOperator kRelational[] = {
    {"<=", Test<std::less_equal<>>},
    {"<", Test<std::less<>>},
    {">=", Test<std::greater_equal<>>},
    {">", Test<std::greater<>>},
};
constexpr BinaryOperator kEquality[] = {{"==", Test<std::equal_to<>>}, {"!=", Test<std::not_equal_to<>>}};
constexpr BinaryOperator kAdditive[] = {{"+", Arithmetic<std::plus<>>}, {"-", Arithmetic<std::minus<>>}};
constexpr BinaryOperator kMultiplicative[] = {
    {"*", Arithmetic<std::multiplies<>>},
    {"/", Division<std::divides<>>},
    {"%", Division<std::modulus<>>},
};

int32_t CallFunction(std::string_view name, std::span<const int32_t> arguments)
{
    const int32_t first = arguments.front();
    const auto others = arguments.subspan(1);
    if (name == "min" && !others.empty())
        return std::ranges::min(arguments);
    if (name == "max" && !others.empty())
        return std::ranges::max(arguments);
    if (name == "dim" && others.size() == 1)
        return first > others[0] ? (WrappingInt(first) - others[0]).Get() : 0;
    if (name == "in")
        return first >= 0 && first <= kLargestSetMember && std::ranges::count(others, first) > 0;
    ThrowLayoutSyntaxError();
}

// One function for each level of binding, the loosest first. Unlike in C++, == binds tighter than <.
class Evaluator {
public:
    Evaluator(CUlaScanner& scanner, const CExpressionScope& scope) : mScanner(scanner), mScope(scope) {}

    int32_t Or() { return Chain(kOr, &Evaluator::And); }
    int32_t And() { return Chain(kAnd, &Evaluator::Relational); }
    int32_t Relational() { return Pair(kRelational, &Evaluator::Equality); }
    int32_t Equality() { return Pair(kEquality, &Evaluator::Additive); }
    int32_t Additive() { return Chain(kAdditive, &Evaluator::Multiplicative); }
    int32_t Multiplicative() { return Chain(kMultiplicative, &Evaluator::Unary); }

    int32_t Unary()
    {
        if (mScanner.Accept("!"))
            return Unary() == 0;
        if (mScanner.Accept("+"))
            return Unary();
        if (mScanner.Accept("-"))
            return Arithmetic<std::minus<>>(0, Unary());
        return Primary();
    }

    int32_t Primary()
    {
        if (const auto integer = mScanner.AcceptInteger())
            return *integer;
        if (mScanner.Accept("(")) {
            const int32_t value = Or();
            mScanner.Expect(")");
            return value;
        }
        const std::string_view name = mScanner.ExpectIdentifier();
        if (mScanner.Accept("("))
            return CallFunction(name, Arguments());
        return mScope.GetInt(name).value_or(kUlaUnset);
    }

private:
    using Operators = std::span<const BinaryOperator>;
    using Operand = int32_t (Evaluator::*)();

    int32_t Chain(Operators operators, Operand operand)
    {
        int32_t value = (this->*operand)();
        while (const BinaryOperator* found = AcceptOperator(operators))
            value = found->apply(value, (this->*operand)());
        return value;
    }

    int32_t Pair(Operators operators, Operand operand)
    {
        const int32_t value = (this->*operand)();
        const BinaryOperator* found = AcceptOperator(operators);
        return found ? found->apply(value, (this->*operand)()) : value;
    }

    const BinaryOperator* AcceptOperator(Operators operators)
    {
        for (const BinaryOperator& candidate : operators) {
            if (mScanner.Accept(candidate.token))
                return &candidate;
        }
        return nullptr;
    }

    std::vector<int32_t> Arguments()
    {
        std::vector<int32_t> arguments;
        do
            arguments.push_back(Additive());
        while (mScanner.Accept(","));
        mScanner.Expect(")");
        return arguments;
    }

    CUlaScanner& mScanner;
    const CExpressionScope& mScope;
};

UlaValue TextValue(std::string_view text)
{
    if (text.size() != kCodeLength)
        return {.text = std::string(text)};
    uint32_t code = 0;
    for (const char c : text)
        code = code << 8 | static_cast<uint8_t>(c);
    return {static_cast<int32_t>(code), std::string(text)};
}

bool SeesLoneIdentifier(CUlaScanner ahead, std::string_view endCharacters)
{
    return ahead.AcceptIdentifier() && std::ranges::any_of(endCharacters, [&](const char& end) {
               return ahead.Sees({&end, 1});
           });
}

} // namespace

int32_t EvaluateExpression(CUlaScanner& scanner, const CExpressionScope& scope)
{
    return Evaluator(scanner, scope).Additive();
}

UlaValue EvaluateValue(CUlaScanner& scanner, const CExpressionScope& scope, std::string_view endCharacters)
{
    if (SeesLoneIdentifier(scanner, endCharacters)) {
        const UlaValue* variable = scope.Lookup(scanner.ExpectIdentifier());
        if (!variable)
            throw std::logic_error("Warning! (variable != NULL)");
        return *variable;
    }
    if (const auto text = scanner.AcceptText())
        return TextValue(*text);
    return {.integer = EvaluateExpression(scanner, scope)};
}

} // namespace Orvalo
