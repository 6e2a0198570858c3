/*
 * Pins down how XMP text becomes a tree of nodes and goes back to text. Small helpers wrap
 * fragments in an RDF envelope and pass them to Parse, and the tests then query the resulting Node
 * by qualified name. Reading tests cover equivalent spellings, wrappers, refusals and value
 * conversion. Writing tests build a Node, serialize it and parse the result again. Bad input is
 * expected to surface as Error, while a missing property is an empty optional.
 */
#include "support/Damage.h"
#include "xmp/Packet.h"

#include <gtest/gtest.h>

#include <limits>

namespace Xmp {
namespace {

using namespace std::string_literals;

constexpr Namespace kShop{"http://ns.corvane.example/shop/1.0/", "s"};

// Binds the prefix s to the same URI as kShop, so s:Width in a literal is found as kShop["Width"].
// The two must change together.
std::string Rdf(const std::string& descriptions)
{
    return "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
           "xmlns:s='http://ns.corvane.example/shop/1.0/'>" +
           descriptions + "</rdf:RDF>";
}

Node ParseProperties(const std::string& elements)
{
    return Parse(Rdf("<rdf:Description rdf:about=''>" + elements + "</rdf:Description>"));
}

// The text goes in unescaped, so a caller can pass markup as well as characters: "<rdf:Seq/>"
// makes V a list instead of a text.
Node WithValue(const std::string& text)
{
    return ParseProperties("<s:V>" + text + "</s:V>");
}

TEST(XmpPacket, ReadsEverySpellingOfAStructure)
{
    // The spellings differ in form but must give the same two fields: attributes, nested elements,
    // split descriptions, rdf:value, rdf:resource, and a default namespace that shares just its
    // path with kShop.
    for (const char* spelling : {
             "<s:Box s:Width='3' s:Label='tea'/>",
             "<s:Box rdf:parseType='Resource'> <s:Width>3</s:Width> <s:Label xml:lang='en'>tea</s:Label> </s:Box>",
             "<s:Box><rdf:Description s:Width='3'><s:Label>t<![CDATA[e]]>&#97;</s:Label></rdf:Description></s:Box>",
             "<s:Box><rdf:Description s:Width='3'/><rdf:Description s:Label='tea'/></s:Box>",
             "<s:Box rdf:parseType='Resource'><s:Width rdf:value='3' s:Unit='cm'/><s:Label "
             "rdf:resource='tea'/></s:Box>",
             "<Box xmlns='https://elsewhere.corvane.example/shop/1.0/' s:Width='3' s:Label='tea'/>",
         }) {
        const Node document = ParseProperties(spelling);
        const Node& box = document.GetStructure(kShop["Box"]);
        EXPECT_EQ(box.GetInteger(kShop["Width"]), 3) << spelling;
        EXPECT_EQ(box.GetText(kShop["Label"]), "tea") << spelling;
        // Qualifiers such as xml:lang and s:Unit must not be counted as fields.
        EXPECT_EQ(box.Fields().size(), 2u) << spelling;
    }
}

TEST(XmpPacket, MergesDescriptionsUnderAnyWrapper)
{
    const std::string rdf = Rdf("<rdf:Description s:A='1'/><rdf:Description><s:B>2</s:B></rdf:Description>");
    // The s suffix keeps the two trailing NUL bytes; as a plain literal they would be an empty
    // string.
    for (const std::string& packet : {
             rdf,
             rdf + "\0\0"s,
             "\xEF\xBB\xBF<?xml version='1.0'?><outer><inner>" + rdf + "</inner></outer>",
             "<?xpacket begin='\xEF\xBB\xBF'?><x:meta xmlns:x='urn:meta'>" + rdf + "</x:meta>\n  <?xpacket end='w'?>",
         }) {
        const Node document = Parse(packet);
        EXPECT_EQ(document.GetText(kShop["A"]), "1") << packet;
        EXPECT_EQ(document.GetText(kShop["B"]), "2") << packet;
    }
    // Empty input is an empty document, whereas text that isn't XML is an error.
    EXPECT_TRUE(Parse("").Fields().empty());
}

TEST(XmpPacket, TellsNamespacesApartByTheirWholePath)
{
    // Scheme, host and port don't count, but the path must agree from its start: /more/exif/1.0/
    // ends alike and is still another namespace.
    EXPECT_TRUE(kExif.Matches("https://other.corvane.example:8080/exif/1.0/"));
    EXPECT_FALSE(kExif.Matches(kExifAux.uri));
    EXPECT_FALSE(kExif.Matches("http://ns.corvane.example/more/exif/1.0/"));
}

TEST(XmpPacket, RefusesWhatIsNotSafeXmp)
{
    // Nesting this deep must end in an Error. Unbounded recursion could exhaust the stack, which
    // EXPECT_THROW cannot catch.
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) {
        opening += "<s:A rdf:parseType='Resource'>";
        closing += "</s:A>";
    }
    // The nested packet runs to millions of characters, so a failure message quotes just the first
    // 200.
    for (const std::string& packet : {
             "plain words"s,
             "<well><formed/></well>"s,
             Rdf("<rdf:Description>"),
             Rdf("<rdf:Description undeclared:A='1'/>"),
             "<!DOCTYPE rdf:RDF [<!ENTITY e 'x'>]>" + Rdf("<rdf:Description s:A='&e;'/>"),
             Rdf("<rdf:Description>" + opening + closing + "</rdf:Description>"),
         })
        EXPECT_THROW(Parse(packet), Error) << packet.substr(0, 200);
}

TEST(XmpNode, ConvertsTextsOrThrows)
{
    const Name name = kShop["V"];
    EXPECT_EQ(WithValue(" +1.5e-3\n").GetReal(name), 0.0015);
    EXPECT_EQ(WithValue("-12").GetInteger(name), -12);
    EXPECT_EQ(WithValue("TRUE").GetBoolean(name), true);
    EXPECT_EQ(WithValue("False").GetBoolean(name), false);
    EXPECT_EQ(WithValue("1").GetReal(kShop["Absent"]), std::nullopt);

    // Covers trailing text, a decimal comma, a doubled sign and non-finite words. 1e999 is well
    // formed but exceeds the range of a double.
    for (const char* text : {"", "1,5", "2 mm", "nan", "inf", "1e999", "+-1", "<rdf:Seq/>"})
        EXPECT_THROW(WithValue(text).GetReal(name), Error) << text;
    EXPECT_THROW(WithValue("2.5").GetInteger(name), Error);
    EXPECT_THROW(WithValue("perhaps").GetBoolean(name), Error);
    EXPECT_THROW(WithValue("text").GetItems(name), Error);
    EXPECT_THROW(WithValue("text").GetStructure(name), Error);
}

TEST(XmpPacket, ReadsBackWhatItWrites)
{
    // Shares its prefix with kShop, so the writer has to keep the two Label properties apart by
    // URI.
    constexpr Namespace kRival{"http://ns.corvane.example/rival/", "s"};
    // XML parsers turn a literal CR LF into LF, so the carriage return survives only if written as
    // a character reference.
    const std::string awkward = " <a href=\"x\">&amp;\r\n\tCaf\xC3\xA9 ";
    const double reals[] = {0.1, 1.0 / 3, double{0.1f}, -2.2250738585072014e-308, std::numeric_limits<double>::max()};

    Node written;
    written.SetText(kShop["Label"], "replaced");
    written.SetText(kShop["Label"], awkward);
    written.SetBoolean(kRival["Label"], true);
    // AppendItem returns the node now in the list, and SetReal fills it there.
    for (const double real : reals)
        written.AppendItem(kShop["List"], Node()).SetReal(kShop["Real"], real);

    const std::string packet = Serialize(written);
    EXPECT_TRUE(packet.starts_with("<rdf:RDF"));
    const Node read = Parse(packet);
    EXPECT_EQ(read.GetText(kShop["Label"]), awkward);
    EXPECT_EQ(read.GetBoolean(kRival["Label"]), true);
    const auto items = read.GetItems(kShop["List"]);
    // Must stop the test on a mismatch, because the loop below indexes reals by the item count.
    ASSERT_EQ(items.size(), std::size(reals));
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].GetReal(kShop["Real"]), reals[i]);
}

TEST(XmpPacket, WritesNothingThatCannotBeRead)
{
    Node document;
    EXPECT_THROW(document.SetReal(kShop["V"], std::numeric_limits<double>::infinity()), Error);
    // A control character that XML 1.0 forbids, and a lone Latin-1 byte that is not UTF-8. SetText
    // accepts both; the refusal comes from Serialize.
    for (const char* text : {"bell\a", "Caf\xE9"}) {
        document.SetText(kShop["V"], text);
        EXPECT_THROW(Serialize(document), Error);
    }
}

TEST(XmpPacket, ADamagedPacketRaisesItsOwnErrorOrReadsAndWritesAgain)
{
    const std::string packet =
        "<?xpacket begin='\xEF\xBB\xBF'?><x:meta xmlns:x='urn:meta'>" +
        Rdf("<rdf:Description rdf:about='' s:A='1' s:B='-2.5e-3'><s:Box rdf:parseType='Resource'><s:Width>3</s:Width>"
            "<s:Label xml:lang='en'>t<![CDATA[e]]>&#97;</s:Label></s:Box><s:List><rdf:Seq><rdf:li>one</rdf:li>"
            "<rdf:li rdf:parseType='Resource'><s:C>2</s:C></rdf:li></rdf:Seq></s:List></rdf:Description>"
            "<rdf:Description><s:D>caf\xC3\xA9</s:D></rdf:Description>") +
        "</x:meta><?xpacket end='w'?>";
    // The intact packet has to parse first, or the damaged copies could all fail for an unrelated
    // reason.
    ASSERT_EQ(Parse(packet).GetText(kShop["D"]), "caf\xC3\xA9");
    const std::vector<std::string_view> words = {"<rdf:li>",  "</rdf:Seq>", "rdf:parseType='Resource'", "<!DOCTYPE r>",
                                                 "&#0;",      "&#xFFFF;",   "<rdf:Description>",        "xmlns:s=''",
                                                 "<![CDATA[", "nan",        "99999999999999999999"};
    // An Error from reading, writing or rereading is an accepted outcome; an exception of another
    // type escapes the lambda.
    Testing::ForEachDamagedCopy(packet, words, [](const std::string& bytes) {
        try {
            const Node document = Parse(bytes);
            try {
                Parse(Serialize(document));
            } catch (const Error&) {
            }
        } catch (const Error&) {
        }
    });
}

} // namespace
} // namespace Xmp
