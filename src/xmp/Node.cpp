/*
 * Holds and converts the values of an XMP tree. Numbers and truth values are kept as text: the
 * typed setters format them and go through SetText to Set, while the typed getters find the field
 * and parse its text at each call. Lookups go through the const Find, which compares local names
 * exactly and namespaces by Matches. A wrong form or a malformed value ends in an Error thrown by
 * Require.
 */
#include "xmp/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Xmp {
namespace {

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw Error(complaint);
}

template <typename Number>
Number ParseNumber(std::string_view text)
{
    text = TrimWhitespace(text);
    // from_chars accepts no leading plus, so one is removed. In "+-5" it stays and makes the parse
    // fail, where removing it would let the text pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12.5" is no integer and "3 mm" no number. A blank text
    // and a value out of range fail as well. The last test is for "inf" and "nan", which
    // from_chars accepts for a double.
    Require(failure == std::errc() && stop == end && std::isfinite(number), "a property is not a number");
    return number;
}

bool ParseBoolean(std::string_view text)
{
    std::string word(TrimWhitespace(text));
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (word == "true" || word == "1")
        return true;
    Require(word == "false" || word == "0", "a property is neither true nor false");
    return false;
}

} // namespace

std::string_view TrimWhitespace(std::string_view text)
{
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == text.npos)
        return "";
    return text.substr(first, text.find_last_not_of(kWhitespace) + 1 - first);
}

Node::Node(Form form) : mForm(form) {}

Node::Node(std::string text) : mForm(Form::kText), mText(std::move(text)) {}

bool Node::IsBlank() const
{
    return mForm == Form::kText && TrimWhitespace(mText).empty();
}

const std::string& Node::AsText() const
{
    Require(mForm == Form::kText, "a property is not a text");
    return mText;
}

std::span<const Field> Node::Fields() const
{
    Require(mForm == Form::kStructure || IsBlank(), "a property is not a structure");
    return mFields;
}

std::span<const Node> Node::Items() const
{
    Require(IsArray() || IsBlank(), "a property is not an array");
    return mItems;
}

const Node* Node::Find(const Name& name) const
{
    for (const Field& field : Fields()) {
        if (field.name == name.local && name.space.Matches(field.uri))
            return &field.value;
    }
    return nullptr;
}

Node* Node::Find(const Name& name)
{
    // The node itself is not const here, so the const of the shared lookup may be cast away.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

std::optional<std::string> Node::GetText(const Name& name) const
{
    const Node* field = Find(name);
    return field ? std::optional(field->AsText()) : std::nullopt;
}

std::optional<double> Node::GetReal(const Name& name) const
{
    const Node* field = Find(name);
    return field ? std::optional(ParseNumber<double>(field->AsText())) : std::nullopt;
}

std::optional<int32_t> Node::GetInteger(const Name& name) const
{
    const Node* field = Find(name);
    return field ? std::optional(ParseNumber<int32_t>(field->AsText())) : std::nullopt;
}

std::optional<bool> Node::GetBoolean(const Name& name) const
{
    const Node* field = Find(name);
    return field ? std::optional(ParseBoolean(field->AsText())) : std::nullopt;
}

std::span<const Node> Node::GetItems(const Name& name) const
{
    const Node* field = Find(name);
    return field ? field->Items() : std::span<const Node>();
}

const Node& Node::GetStructure(const Name& name) const
{
    static const Node kEmpty;
    const Node* field = Find(name);
    // Fields() throws for a text that is not blank and for an array. A blank text passes but still
    // has the form of a text, so the shared empty structure is returned in its place.
    return field && !field->Fields().empty() ? *field : kEmpty;
}

Node& Node::Set(const Name& name, Node value)
{
    // Stricter than Fields(): a blank text can be read as an empty structure, but not written to
    // as one.
    Require(mForm == Form::kStructure, "only a structure has fields");
    // Only the value is replaced. The field keeps its place and the URI and prefix it was first
    // stored with.
    if (Node* field = Find(name))
        return *field = std::move(value);
    mFields.push_back(
        {std::string(name.space.uri), std::string(name.space.prefix), std::string(name.local), std::move(value)});
    return mFields.back().value;
}

void Node::SetText(const Name& name, std::string_view text)
{
    Set(name, Node(std::string(text)));
}

void Node::SetReal(const Name& name, double value)
{
    Require(std::isfinite(value), "a real must be finite");
    // The shortest form of a double that reads back exactly takes at most 24 characters, as in
    // -2.2250738585072014e-308.
    char digits[32];
    SetText(name, {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

void Node::SetInteger(const Name& name, int32_t value)
{
    SetText(name, std::to_string(value));
}

void Node::SetBoolean(const Name& name, bool value)
{
    SetText(name, value ? "True" : "False");
}

Node& Node::Append(Node item)
{
    Require(IsArray(), "only an array has items");
    return mItems.emplace_back(std::move(item));
}

Node& Node::AppendItem(const Name& name, Node item)
{
    Node* array = Find(name);
    // An existing field has to be an array already, or Append throws.
    return (array ? *array : Set(name, Node(Form::kSequence))).Append(std::move(item));
}

} // namespace Xmp
