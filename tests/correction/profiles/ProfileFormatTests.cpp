/*
 * Checks the XMP profile format in both directions: what the reader makes of a document, what the
 * writer produces, and which documents are refused. Single records go through ReadChosenProfile
 * and WriteChosenProfile, and whole collections through ReadXmp, which also decides whether the
 * records belong to one lens. Small documents are assembled from text, so each case can vary one
 * field. The last test feeds damaged copies through reading, blending and writing in turn.
 */
#include "correction/profiles/LensCameraProfiles.h"

#include "support/Damage.h"
#include "support/LensFixtures.h"
#include "support/TestLenses.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

// Several values need treatment on reading: the make is trimmed, a width of 3999.5 rounds to 4000
// and a length of -5 becomes 0. The vertical centre, the second radial term and the blue fringe
// are left out on purpose, to show their defaults.
const std::string kAsAttributes = ProfileDocument(R"(
    <rdf:li><rdf:Description c:Make=" Corvane " c:Model="C1" c:Lens="Zoom" c:ImageWidth="3999.5" c:ImageLength="-5"
                             c:FocalLength="24" c:ApertureValue="4" c:DeveloProfile="True" c:FocusDistance="3"
                             c:SensorFormatFactor="1.5">
      <c:PerspectiveModel>
        <rdf:Description c:Version="2" c:FocalLengthX="0.7" c:FocalLengthY="0.71" c:ImageXCenter="0.49"
                         c:RadialDistortParam1="-0.1" c:RadialDistortParam3="1e-3" c:TangentialDistortParam2="0.002">
          <c:ChromaticRedGreenModel c:ScaleFactor="1.0004" c:RadialDistortParam1="0.0002"/>
          <c:VignetteModel c:VignetteModelParam2="-0.3" c:ResidualMeanError="0.01"/>
        </rdf:Description>
      </c:PerspectiveModel>
    </rdf:Description></rdf:li>)");

// The same record value for value, with each property as an element. A change to one of the two
// documents has to be made in the other, since one set of expectations serves both.
const std::string kAsElements = ProfileDocument(R"(
    <rdf:li rdf:parseType="Resource">
      <c:Make> Corvane </c:Make> <c:Model>C1</c:Model> <c:Lens>Zoom</c:Lens>
      <c:ImageWidth>3999.5</c:ImageWidth> <c:ImageLength>-5</c:ImageLength>
      <c:FocalLength>24</c:FocalLength> <c:ApertureValue>4</c:ApertureValue> <c:DeveloProfile>True</c:DeveloProfile>
      <c:FocusDistance>3</c:FocusDistance> <c:SensorFormatFactor>1.5</c:SensorFormatFactor>
      <c:PerspectiveModel rdf:parseType="Resource">
        <c:Version>2</c:Version> <c:FocalLengthX>0.7</c:FocalLengthX> <c:FocalLengthY>0.71</c:FocalLengthY>
        <c:ImageXCenter>0.49</c:ImageXCenter> <c:RadialDistortParam1>-0.1</c:RadialDistortParam1>
        <c:RadialDistortParam3>1e-3</c:RadialDistortParam3> <c:TangentialDistortParam2>0.002</c:TangentialDistortParam2>
        <c:ChromaticRedGreenModel rdf:parseType="Resource">
          <c:ScaleFactor>1.0004</c:ScaleFactor> <c:RadialDistortParam1>0.0002</c:RadialDistortParam1>
        </c:ChromaticRedGreenModel>
        <c:VignetteModel rdf:parseType="Resource">
          <c:VignetteModelParam2>-0.3</c:VignetteModelParam2> <c:ResidualMeanError>0.01</c:ResidualMeanError>
        </c:VignetteModel>
      </c:PerspectiveModel>
    </rdf:li>)");

// Leaving out the second argument gives a record with an empty perspective model, and passing an
// empty string gives a record with no model at all.
std::string Item(const std::string& fields, const std::string& models = "<c:PerspectiveModel c:Version='2'/>")
{
    return "<rdf:li><rdf:Description " + fields + ">" + models + "</rdf:Description></rdf:li>";
}

TEST(ProfileFormat, ReadsTheSameFromAttributesFromElementsAndFromItsOwnWriting)
{
    // Writing what was read and reading it again makes the third document, which ties the writer
    // to the same expectations.
    const std::string rewritten = WriteChosenProfile(ReadChosenProfile(kAsAttributes).value());
    for (const std::string& document : {kAsAttributes, kAsElements, rewritten}) {
        SCOPED_TRACE(document);
        const TCameraProfile record = ReadChosenProfile(document).value();
        EXPECT_EQ(record.Make + record.Model + record.Lens, "CorvaneC1Zoom");
        EXPECT_EQ(record.GetImageWidth(), 4000u);
        EXPECT_EQ(record.GetImageHeight(), 0u);
        EXPECT_TRUE(IsSameShot(record.GetMeasuredShot(), {24, 4, 3}));
        EXPECT_TRUE(record.IsDeveloProfile());
        EXPECT_EQ(record.GetSensorFormatFactor(), 1.5f);

        TTangentialDistortCameraModel geometric;
        // The vertical centre of 0.5 is the default, as the document gives only the horizontal
        // one.
        static_cast<OpticalFrame&>(geometric) = {0.49f, 0.5f, 0.7f, 0.71f};
        geometric.k1 = -0.1f;
        geometric.k3 = 0.001f;
        geometric.p2 = 0.002f;
        EXPECT_TRUE(geometric.IsSameModel(dynamic_cast<const TTangentialDistortCameraModel&>(*record.geometricModel)));

        EXPECT_EQ(record.chromaticRedGreenModel->GetKind(), ModelKind::kTangential);
        EXPECT_EQ(record.chromaticRedGreenModel->scale, 1.0004f);
        // A fringe model does not inherit the 0.7 of the model around it: a focal length that is
        // not given stays 0.
        EXPECT_EQ(record.chromaticRedGreenModel->focalLengthX, 0);
        EXPECT_EQ(K1Of(record.chromaticRedGreenModel), 0.0002f);
        // A fringe that is not given becomes an identity model, not a null pointer, so it can be
        // used without a check.
        EXPECT_TRUE(record.chromaticBlueGreenModel->IsIdentity());
        // The value is read as a float and then widened, so it equals double{-0.3f} and not the
        // double -0.3.
        EXPECT_EQ(record.vignetteModel.value().a2, double{-0.3f});
        EXPECT_EQ(record.vignetteModel.value().residualMeanError, 0.01f);
    }
}

TEST(ProfileFormat, KeepsAFisheyeWithItsRadialFringes)
{
    TCameraProfile written = RecordAt({8, 4, 1}, 0);
    // Only the main and green models are fisheyes here. The red and blue fringes remain radial,
    // and the set still has to count as a fisheye after the round trip.
    written.geometricModel = written.chromaticGreenModel = ModelWith<TFisheyeCameraModel>(-0.05f);
    written.chromaticRedGreenModel = ModelWith(0.001f);
    written.chromaticBlueGreenModel = ModelWith(-0.002f);

    const TCameraProfile read = ReadChosenProfile(WriteChosenProfile(written)).value();
    EXPECT_TRUE(read.IsFisheyeSet());
    EXPECT_EQ(dynamic_cast<const TFisheyeCameraModel&>(*read.chromaticGreenModel).k1, -0.05f);
    EXPECT_EQ(K1Of(read.chromaticBlueGreenModel), -0.002f);
    EXPECT_EQ(read.CameraPrettyName, "C1");
}

TEST(ProfileFormat, ReadsTheEmptyRecordBackAsNoProfileAndANamedIdentityAsItself)
{
    EXPECT_TRUE(ReadChosenProfile(WriteChosenProfile({})).value().IsSameProfile({}));

    // Each row sets just one thing, a name or a distortion, and that alone must keep the record
    // from being read back as no profile.
    const struct {
        std::string TExifPart::*name;
        float k1;
    } kept[] = {{&TExifPart::Make, 0}, {&TExifPart::Model, 0}, {&TExifPart::Lens, 0}, {nullptr, -0.1f}};
    for (const auto& c : kept) {
        TCameraProfile written;
        if (c.name)
            written.*c.name = "Named";
        if (c.k1 != 0)
            written.geometricModel = ModelWith(c.k1);
        const TCameraProfile read = ReadChosenProfile(WriteChosenProfile(written)).value();
        EXPECT_FALSE(read.IsSameProfile({})) << c.k1;
        EXPECT_TRUE(read.IsValid());
        EXPECT_EQ(read.Make + read.Model + read.Lens, c.name ? "Named" : "");
    }
}

TEST(ProfileFormat, TakesAVignetteOnlyFromVersionTwo)
{
    // Version 0 leaves no profile at all, version 1 gives a profile whose vignette is ignored, and
    // version 2 gives both.
    const auto ofVersion = [](const std::string& version) {
        return ReadChosenProfile(ProfileDocument(
            Item("", "<c:PerspectiveModel><rdf:Description c:Version='" + version +
                         "'><c:VignetteModel c:VignetteModelParam1='-1'/></rdf:Description></c:PerspectiveModel>")));
    };
    EXPECT_FALSE(ofVersion("0"));
    EXPECT_FALSE(ofVersion("1").value().HasVignetteModel());
    EXPECT_TRUE(ofVersion("2").value().HasVignetteModel());
}

TEST(ProfileFormat, AcceptsOnlyTheRecordsOfOneLens)
{
    const std::string first = Item("c:Lens='A' c:SensorFormatFactor='1.5'");
    // Sensor factors may differ by 0.05 but not by 0.06. A repeated record is kept once, and a
    // record without a model is skipped, even if it names another lens. A mixture of lenses, of
    // raw and other profiles or of model kinds answers false but keeps both records, whereas a
    // number that cannot be read or does not fit empties the collection.
    const struct {
        std::string second;
        bool accepted;
        size_t kept;
    } cases[] = {
        {Item("c:Lens='A' c:SensorFormatFactor='1.55' c:FocalLength='50'"), true, 2},
        {first, true, 1},
        {Item("c:Lens='B'", ""), true, 1},
        {Item("c:Lens='A' c:SensorFormatFactor='1.56' c:FocalLength='50'"), false, 2},
        {Item("c:Lens='B' c:SensorFormatFactor='1.5'"), false, 2},
        {Item("c:Lens='A' c:SensorFormatFactor='1.5' c:DeveloProfile='True'"), false, 2},
        {Item("c:Lens='A' c:SensorFormatFactor='1.5'", "<c:FisheyeModel c:Version='2'/>"), false, 2},
        {Item("c:FocalLength='long'"), false, 0},
        {Item("c:FocalLength='1e300'"), false, 0},
    };
    for (const auto& c : cases) {
        TLensCameraProfiles profiles;
        EXPECT_EQ(profiles.ReadXmp(ProfileDocument(first + c.second)), c.accepted) << c.second;
        EXPECT_EQ(profiles.GetProfiles().size(), c.kept) << c.second;
    }
}

TEST(ProfileFormat, AnswersFalseForHostileDocuments)
{
    // Nested this deeply, the document could exhaust the stack of a reader that calls itself for
    // each element.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    for (const std::string& document : {kAsElements.substr(0, 700), "<!DOCTYPE rdf:RDF>" + kAsElements, deep}) {
        TLensCameraProfiles profiles;
        // A record from before the call must be gone after it, so a failed read cannot pass off
        // old contents as the file's.
        profiles.Insert(RecordAt({}, 0.1f));
        EXPECT_FALSE(profiles.ReadXmp(document));
        EXPECT_TRUE(profiles.GetProfiles().empty());
    }
}

TEST(ProfileFormat, AppendsToADocumentOrLeavesItAlone)
{
    std::string document;
    ASSERT_TRUE(RecordAt({50, 4, 1}, 0.1f).WriteXmp(document));
    ASSERT_TRUE(RecordAt({24, 4, 1}, 0.2f).WriteXmp(document));
    // Records stand in the order of writing, not by focal length: the second call adds to the
    // document instead of starting a new one.
    EXPECT_LT(document.find(">50<"), document.find(">24<"));

    const std::string before = document;
    // NAN has no valid form in the document. The refusal must come before the text changes, or the
    // caller would be left with half a record.
    EXPECT_FALSE(RecordAt({35, 4, 1}, NAN).WriteXmp(document));
    EXPECT_EQ(document, before);

    TLensCameraProfiles profiles;
    EXPECT_TRUE(profiles.ReadXmp(document));
    EXPECT_EQ(profiles.GetProfiles().size(), 2u);
}

TEST(ProfileFormat, ADamagedFileIsRefusedOrReadAsTheLensesItNames)
{
    // This shot uses tangential terms, both fringes and a vignette, so that the damage reaches all
    // of these parts of the reader.
    const Testing::Shot wide = {.geometry = {.k1 = -0.1, .p1 = 0.01},
                                .fringes = Fringes{.red = {.k1 = 0.001, .scale = 1.001}, .blue = {.scale = 0.999}},
                                .vignette = LensModel{.k1 = -0.4, .k2 = 0.1},
                                .millimetres = 24};
    const Testing::Shot tele = {.geometry = {.k1 = 0.05}, .millimetres = 70};
    const std::string good = ProfileText({wide, tele});
    const TExifPart image = ImageAt({35, 4, 3});
    // Values at the edges of number parsing: 1e999 overflows a double, -1e39 fits a double but not
    // a float, 1e-320 is too small for a normal double, and 2147483648 is one more than a 32-bit
    // int holds. The tags and the attribute upset the structure instead.
    const std::vector<std::string_view> words = {"nan",        "inf",      "-inf",       "1e999",
                                                 "-1e39",      "1e-320",   "0",          "-0",
                                                 "2147483648", "<rdf:li>", "</rdf:Seq>", "rdf:parseType='Resource'"};
    ForEachDamagedCopy(good, words, [&](const std::string& bytes) {
        TLensCameraProfiles profiles;
        // Refusing a damaged copy is a correct answer. Only what is accepted has to keep its
        // promises below.
        if (!profiles.ReadXmp(bytes))
            return;
        EXPECT_TRUE(profiles.IsConsistent());
        // The result does not matter, as damage may leave nothing to blend. The call only has to
        // cope with whatever values were accepted.
        profiles.AddInterpolatedProfile(image);
        std::string written;
        // A copy can be accepted and still hold no record, and front() must not be called on an
        // empty collection.
        if (const auto& all = profiles.GetProfiles(); !all.empty())
            static_cast<void>(all.front().WriteXmp(written));
    });
}

} // namespace
} // namespace Project
