/*
 * Turns RDF/XML into a tree of nodes. Parse has the text made into XML elements, finds the RDF
 * element and lets ReadFields add each child's properties to one document. ReadFields and
 * ReadValue call each other down the tree, and ReadValue decides from the shape of an element
 * whether it is an array, a structure or a text.
 */
#include "xmp/Packet.h"
#include "xmp/Xml.h"

#include <utility>

namespace Xmp {
namespace {

using Form = Node::Form;

constexpr Namespace kXml{"http://www.w3.org/XML/1998/namespace", "xml"};

Node ReadValue(const XmlElement& property);

const XmlElement* FindRdf(const XmlElement& element)
{
    if (element.name.Is(kRdf["RDF"]))
        return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* rdf = FindRdf(child))
            return rdf;
    }
    return nullptr;
}

const std::string* FindAttribute(const XmlElement& element, const Name& name)
{
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name.Is(name))
            return &attribute.value;
    }
    return nullptr;
}

// Everything else, such as rdf:about and xml:lang, is syntax.
bool NamesProperty(const XmlName& name)
{
    const bool isSyntax = name.uri.empty() || kXml.Matches(name.uri) || kRdf.Matches(name.uri);
    // rdf:value has to pass as a property, since ReadValue looks for it among the fields.
    return !isSyntax || name.Is(kRdf["value"]);
}

void ReadFields(const XmlElement& element, Node& structure)
{
    for (const XmlAttribute& attribute : element.attributes) {
        if (NamesProperty(attribute.name))
            structure.SetText(attribute.name.AsName(), attribute.value);
    }
    // Elements come after attributes, and Set replaces, so an element wins over an attribute of
    // the same name, and a later description over an earlier one.
    for (const XmlElement& child : element.children) {
        if (child.name.Is(kRdf["Description"]))
            ReadFields(child, structure);
        else if (NamesProperty(child.name))
            structure.Set(child.name.AsName(), ReadValue(child));
    }
}

std::optional<Node> ReadArray(const XmlElement& container)
{
    constexpr std::pair<std::string_view, Form> kContainers[] = {
        {"Seq", Form::kSequence}, {"Bag", Form::kBag}, {"Alt", Form::kAlternatives}};

    for (const auto& [name, form] : kContainers) {
        if (!container.name.Is(kRdf[name]))
            continue;
        Node array(form);
        for (const XmlElement& item : container.children)
            array.Append(ReadValue(item));
        return array;
    }
    return std::nullopt;
}

Node ReadValue(const XmlElement& property)
{
    if (!property.children.empty()) {
        if (std::optional<Node> array = ReadArray(property.children.front()))
            return std::move(*array);
    }
    if (const std::string* resource = FindAttribute(property, kRdf["resource"]))
        return Node(*resource);

    Node structure;
    ReadFields(property, structure);
    // A value with qualifiers is written as a structure around rdf:value. Only that field is kept,
    // whatever form it has.
    if (Node* qualified = structure.Find(kRdf["value"]))
        return std::move(*qualified);

    const std::string* parseType = FindAttribute(property, kRdf["parseType"]);
    // With xml:lang as its only attribute and no children, an element has no fields and so is a
    // text. An empty one is a structure only if parseType says so.
    const bool isStructure =
        !property.children.empty() || !structure.Fields().empty() || (parseType && *parseType == "Resource");
    return isStructure ? std::move(structure) : Node(property.text);
}

} // namespace

Node Parse(std::string_view packet)
{
    // XML cannot contain NUL, so padding at the end would make the parse fail. A packet of nothing
    // else counts as empty.
    while (packet.ends_with('\0'))
        packet.remove_suffix(1);

    Node document;
    if (packet.empty())
        return document;

    const XmlElement root = ParseXml(packet);
    const XmlElement* rdf = FindRdf(root);
    if (!rdf)
        throw Error("the text holds no RDF");
    for (const XmlElement& description : rdf->children)
        ReadFields(description, document);
    return document;
}

} // namespace Xmp
