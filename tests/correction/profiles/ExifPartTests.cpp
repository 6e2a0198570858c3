/*
 * Checks how shot data is read from an XMP packet and what is derived from it: sensor size, crop
 * factor, focal length relative to the image, and whether two shots used the same lens. Some tests
 * parse a packet, others fill the fields directly to reach one rule at a time. Missing or unusable
 * values end up as zero or an empty text, and the derived values have to cope with that.
 */
#include "correction/profiles/ExifPart.h"

#include "support/LensFixtures.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

TExifPart Parsed(const std::string& packet)
{
    TExifPart exif;
    // The size comes first because the sensor's width is the image's width divided by the focal
    // plane resolution.
    exif.SetImageSize(3000, 2000);
    exif.ParseXmpPacket(packet);
    return exif;
}

TEST(ExifPart, ReadsAPacketWhateverTheHostOfItsNamespaces)
{
    for (const char* host : {"http://ns.corvane.example", "https://cameras.corvane.example"}) {
        const TExifPart exif = Parsed(XmpPacket(
            "tiff:Make='  Corvane  ' tiff:Model='C1' aux:SerialNumber=' 42 ' aux:LensID='7' exif:ExposureProgram='3' "
            "exif:FNumber='56/10' exif:FocalLength='50/1' exif:SubjectDistance='25/10' tiff:XResolution='254/1' "
            "exif:FocalPlaneXResolution='1250/1' exif:FocalPlaneYResolution='1250/1' exif:FocalPlaneResolutionUnit='3'",
            "<aux:Lens>Zoom 24-105\n</aux:Lens>"
            "<exif:ISOSpeedRatings><rdf:Seq><rdf:li>400</rdf:li><rdf:li>800</rdf:li></rdf:Seq></exif:ISOSpeedRatings>",
            host));

        EXPECT_EQ(exif.GetMake(), "Corvane");
        // The getters trim, the line break after the lens name included, while the serial number
        // field keeps its blanks. Of several ISO values the first counts.
        EXPECT_EQ(exif.GetLens(), "Zoom 24-105");
        EXPECT_EQ(exif.SerialNumber, " 42 ");
        EXPECT_EQ(exif.ISOSpeedRatings, 400u);
        // The aperture is kept as an exponent, 2 * log2(5.6) = 4.971, and turned back into 5.6 for
        // display.
        EXPECT_NEAR(exif.GetApertureValue(), 4.971, 0.001);
        EXPECT_EQ(exif.GetDisplayFNumber(), 5.6f);
        EXPECT_EQ(exif.GetSubjectDistance(), 2.5f);
        EXPECT_FLOAT_EQ(exif.XResolution, 100);
        // Resolution unit 3 is the centimetre, so 3000 / 1250 = 2.4 cm, or 24 mm. The 254 pixels
        // per inch above likewise become 100 per centimetre.
        EXPECT_FLOAT_EQ(exif.sensorWidth, 24);
        EXPECT_FLOAT_EQ(exif.GetFocalLengthInImageUnits(), 50 / 24.0f);
    }
}

TEST(ExifPart, KeepsWhatItReadBeforeADamagedProperty)
{
    const TExifPart exif = Parsed(XmpPacket("tiff:Make='Corvane' exif:ExposureProgram='auto' exif:FocalLength='50/1'"));
    EXPECT_EQ(exif.GetMake(), "Corvane");
    // The exposure program is no number, and the focal length is left at zero, while the make
    // survives. A packet that is not well-formed XML yields nothing at all.
    EXPECT_EQ(exif.GetFocalLength(), 0);
    EXPECT_EQ(Parsed("<broken").GetMake(), "");
}

TEST(ExifPart, ReadsRationalsLeniently)
{
    const std::pair<const char*, float> cases[] = {
        {"28/10", 2.8f}, {" 35", 35}, {"5/0", 5}, {"5/x", 5}, {"none", 0}, {"", 0}, {"-3/1", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_FLOAT_EQ(ParseRational(text), value) << text;
}

TEST(ExifPart, FindsTheCropFactorInTheBestSourceItHas)
{
    const struct {
        const char *make, *model;
        float equivalentOf100mm, sensorWidth, expected;
    } cases[] = {
        {"Canon", "Canon EOS 40D", 152, 18, 1.52f},
        {"Canon", "Canon EOS 40D", 0, 18, 2},
        {"Canon", "Canon EOS 40D", 0, 0, 1.6f},
        {"LEICA", "DIGILUX3", 0, 0, 2},
        {"canon", "Canon EOS 40D", 0, 0, 0},
        {"My Nikon", "", 120, 0, 1},
        {"NIKON", "", 125, 0, 1.5f},
        {"NIKON", "", 180, 0, 1.8f},
    };
    // The 35 mm equivalent is preferred, then 36 divided by the sensor's width, then the make and
    // model, whose case matters. For Nikon, 1.2 becomes 1 and 1.25 becomes 1.5, while 1.8 stays.
    for (const auto& c : cases) {
        TExifPart exif = ImageAt({.focalLength = 100});
        exif.Make = c.make;
        exif.Model = c.model;
        exif.FocalLengthIn35mmFilm = c.equivalentOf100mm;
        exif.sensorWidth = c.sensorWidth;
        exif.sensorHeight = c.sensorWidth * 2 / 3;
        EXPECT_FLOAT_EQ(exif.GetCropFactor(), c.expected) << c.make << ' ' << c.equivalentOf100mm;
        // A crop factor of 0 means unknown and makes this length 0 too.
        EXPECT_FLOAT_EQ(exif.GetFocalLengthInImageUnits(), 100 * c.expected / 36);
    }
}

TEST(ExifPart, TellsLensesApartOnlyByDetailsThatBothState)
{
    const struct {
        const char *info, *id;
        bool same;
    } cases[] = {
        {"24 105", "7", true}, {"24 105", "", true}, {"", "8", true}, {"24 105", "8", false}, {"24", "7", false}};

    TExifPart known = ImageAt({});
    known.LensInfo = "24 105";
    known.LensID = "7";
    // A differing ID separates two lenses only if both state the lens info as well: with the info
    // empty, even ID 8 matches 7.
    for (const auto& c : cases) {
        TExifPart other = known;
        other.LensInfo = c.info;
        other.LensID = c.id;
        EXPECT_EQ(known.CompareLens(other) == 0, c.same) << c.info << ", " << c.id;
    }
}

} // namespace
} // namespace Project
