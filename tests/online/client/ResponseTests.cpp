/*
 * Feeds sound and broken XML texts straight to the response classes and the document under them,
 * with no server. Unreadable input shows as an empty status rather than an exception, and missing
 * nodes and attributes come back empty, so lookups can be chained.
 */
#include "online/client/Responses.h"
#include "support/Damage.h"

#include <gmock/gmock.h>

namespace tvclientlib {
namespace {

TEST(XmlResponse, KeepsOrderAttributesAndTextTrimmedPieceByPiece)
{
    const BaseResponse response(
        "<r status='o&#107;'> one two\n three <x:a id='1'/> &amp; <b id='2'><c/></b><b id='3'/>four</r>");
    const XmlNode& root = response.GetRoot();
    EXPECT_EQ(response.GetStatus(), "ok");
    // Each line of text is trimmed by itself and joined without a blank, so "one two" and "three"
    // meet; the entity and the text after the children follow in order.
    EXPECT_EQ(root.GetText(), "one twothree&four");
    EXPECT_EQ(root.GetChildren().at(0).GetName(), "x:a");
    EXPECT_EQ(root.GetChild("b").GetAttribute("id"), "2");
    EXPECT_EQ(root.GetChildrenByName("b").at(1).GetAttribute("id"), "3");
    // Only direct children are searched, and c lies inside b, so the result is a nameless node.
    EXPECT_EQ(root.GetChild("c").GetName(), "");
    EXPECT_EQ(root.GetChild("B").GetChild("c").GetAttribute("id"), "");
}

TEST(XmlResponse, HasAStatusOnlyOnceItsRootHasClosed)
{
    for (const char* body : {"", "Not found", "<r/>", "<r status='ok'><a/>", "<r status='ok'><a></r>"})
        EXPECT_EQ(BaseResponse(body).GetStatus(), "") << body;
    // Once the root has closed, what follows can't take the status back.
    EXPECT_EQ(BaseResponse("<r status='ok'/><rubbish").GetStatus(), "ok");
}

TEST(XmlResponse, ADamagedAnswerIsReadAsFarAsItGoes)
{
    const std::string answer =
        "<?xml version='1.0' encoding='UTF-8'?><response status='ok' count='2'>"
        "<profile id='17' name='Zoom 24-105 &amp; more' make='Corvane' model='C1' rating='3' downloads='12'>"
        "<lens>Zoom 24-105</lens><author>J&#252;rg</author><date>2026-12-01</date></profile>"
        "<profile id='18'><![CDATA[<not markup>]]></profile></response>";
    Testing::ForEachDamagedCopy(answer, {"<", "</", ">", "&#0;", "&#xD800;", "<!DOCTYPE r [<!ENTITY a 'aa'>]>", "&a;"},
                                [](const std::string& bytes) {
                                    const BaseResponse response(bytes);
                                    const XmlNode& root = response.GetRoot();
                                    for (const XmlNode& child : root.GetChildrenByName("profile"))
                                        EXPECT_LE(child.GetAttribute("id").size(), bytes.size());
                                    EXPECT_LE(response.GetStatus().size(), bytes.size());
                                });
}

TEST(XmlResponse, ATextLongerThanExpatCanCountIsUnreadable)
{
    // Cut to 32 bits, the length would leave just the sound document at the start. Only the length is looked at, so
    // nothing needs to lie behind it.
    const std::string_view start = "<r status='ok'/>";
    // The length comes to 4,294,967,312, which 32 bits would cut down to 16.
    const XmlDocument document(std::string_view(start.data(), (size_t{1} << 32) + start.size()));
    EXPECT_EQ(document.GetRoot().GetAttribute("status"), "");
}

TEST(XmlResponse, EndlessNestingIsUnreadableRatherThanFatal)
{
    std::string opening, closing;
    for (int i = 0; i < 200'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    // The text is well formed but 200,000 levels deep, so it is the depth that leaves the status
    // empty.
    EXPECT_EQ(BaseResponse("<r status='ok'>" + opening + closing + "</r>").GetStatus(), "");
}

} // namespace
} // namespace tvclientlib
