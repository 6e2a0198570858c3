// One value of XMP's data model: a text, a structure of named fields, or an array. A document is a structure.
//
// The getters answer nothing for a field that is absent, and throw Error for one that is there in another form.
// Adding a field or an item invalidates references to its siblings.
#pragma once

#include "xmp/Error.h"
#include "xmp/Name.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Xmp {

struct Field;

class Node {
public:
    enum class Form { kText, kStructure, kSequence, kBag, kAlternatives };

    explicit Node(Form form = Form::kStructure);
    explicit Node(std::string text);

    Form GetForm() const { return mForm; }
    bool IsArray() const { return mForm != Form::kText && mForm != Form::kStructure; }

    // Each of these throws for a node of another form. A blank text passes for an empty structure or array, since
    // an empty element does not say which it is.
    const std::string& AsText() const;
    std::span<const Field> Fields() const;
    std::span<const Node> Items() const;

    const Node* Find(const Name& name) const;
    Node* Find(const Name& name);

    std::optional<std::string> GetText(const Name& name) const;
    std::optional<double> GetReal(const Name& name) const; // always finite
    std::optional<int32_t> GetInteger(const Name& name) const;
    std::optional<bool> GetBoolean(const Name& name) const;
    std::span<const Node> GetItems(const Name& name) const;
    const Node& GetStructure(const Name& name) const; // an empty one when absent

    // Replaces the field of that name, or adds it at the end.
    Node& Set(const Name& name, Node value);
    void SetText(const Name& name, std::string_view text);
    void SetReal(const Name& name, double value); // reads back exactly; throws unless finite
    void SetInteger(const Name& name, int32_t value);
    void SetBoolean(const Name& name, bool value);

    Node& Append(Node item);
    // Appends to the array of that name, which starts as a sequence when absent.
    Node& AppendItem(const Name& name, Node item);

private:
    bool IsBlank() const;

    Form mForm;
    std::string mText;
    std::vector<Field> mFields;
    std::vector<Node> mItems;
};

struct Field {
    std::string uri;
    std::string prefix;
    std::string name;
    Node value;
};

// Without the spaces, tabs, line ends and page breaks at either end.
std::string_view TrimWhitespace(std::string_view text);

} // namespace Xmp
