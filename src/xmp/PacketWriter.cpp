/*
 * Writes a tree of nodes as indented RDF/XML and proves it readable by parsing it again. Writer
 * walks the fields recursively, collecting lines in mBody and the namespaces they use in mUris.
 * Serialize makes a new Writer for each document, as both members only grow.
 */
#include "xmp/Packet.h"
#include "xmp/Xml.h"

#include <algorithm>
#include <map>

namespace Xmp {
namespace {

using Form = Node::Form;

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Written as they are, tabs and line ends would be normalised by the reader.
        constexpr std::string_view kSpecial = "&<>\"\t\n\r";
        constexpr std::string_view kReferences[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#9;", "&#10;", "&#13;"};
        // The position in kSpecial is the index into kReferences, so the two lists must keep the
        // same order: '<' is at 1 and gives "&lt;".
        const size_t special = kSpecial.find(c);
        escaped += special == kSpecial.npos ? std::string_view(&c, 1) : kReferences[special];
    }
    return escaped;
}

std::string ContainerOf(Form form)
{
    return form == Form::kSequence ? "rdf:Seq" : form == Form::kBag ? "rdf:Bag" : "rdf:Alt";
}

class Writer {
public:
    std::string Write(const Node& document)
    {
        // The body comes first, because the namespaces to declare on the root are known only once
        // every field has been given its prefix.
        WriteFields(document, 2);

        std::string packet = "<rdf:RDF";
        for (const auto& [prefix, uri] : mUris)
            packet += "\n    xmlns:" + prefix + "=\"" + Escape(uri) + '"';
        return packet + ">\n <rdf:Description rdf:about=\"\">\n" + mBody + " </rdf:Description>\n</rdf:RDF>\n";
    }

private:
    // The field's own prefix, numbered when that belongs to another namespace.
    std::string PrefixFor(const Field& field)
    {
        const std::string stem = field.prefix.empty() ? "ns" : field.prefix;
        std::string prefix = stem;
        // try_emplace leaves an existing entry alone, and the loop ends at a prefix that is new or
        // already stands for this URI. If "tiff" belongs to another URI, "tiff2" is tried next,
        // then "tiff3". The rdf prefix is taken from the start.
        for (int number = 2; mUris.try_emplace(prefix, field.uri).first->second != field.uri; ++number)
            prefix = stem + std::to_string(number);
        return prefix;
    }

    void WriteLine(size_t depth, const std::string& line) { mBody += std::string(depth, ' ') + line + '\n'; }

    void WriteFields(const Node& structure, size_t depth)
    {
        for (const Field& field : structure.Fields())
            WriteElement(PrefixFor(field) + ':' + field.name, field.value, depth);
    }

    void WriteItems(const Node& array, size_t depth)
    {
        const std::string container = ContainerOf(array.GetForm());
        WriteLine(depth, '<' + container + '>');
        for (const Node& item : array.Items())
            WriteElement("rdf:li", item, depth + 1);
        WriteLine(depth, "</" + container + '>');
    }

    void WriteElement(const std::string& tag, const Node& value, size_t depth)
    {
        const std::string endTag = "</" + tag + '>';
        // Text stays on one line with its tags, since indentation inside them would become part of
        // the value.
        if (value.GetForm() == Form::kText)
            return WriteLine(depth, '<' + tag + '>' + Escape(value.AsText()) + endTag);

        if (value.IsArray()) {
            WriteLine(depth, '<' + tag + '>');
            WriteItems(value, depth + 1);
        } else {
            // The attribute lets an empty structure read back as a structure, not as a blank text.
            WriteLine(depth, '<' + tag + " rdf:parseType=\"Resource\">");
            WriteFields(value, depth + 1);
        }
        WriteLine(depth, endTag);
    }

    std::map<std::string, std::string> mUris{{std::string(kRdf.prefix), std::string(kRdf.uri)}}; // by prefix
    std::string mBody;
};

} // namespace

std::string Serialize(const Node& document)
{
    std::string packet = Writer().Write(document);
    // A control character or broken UTF-8 in any text would make the whole packet unreadable. Find out now.
    ParseXml(packet);
    return packet;
}

} // namespace Xmp
