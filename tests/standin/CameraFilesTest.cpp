// Files as cameras write them: the EXIF that another program put in them becomes the document's XMP, and the
// picture is opened upright.
#include "standin/BadInput.h"
#include "standin/files/CameraExif.h"
#include "standin/files/Codecs.h"
#include "standin/files/DocumentMetadata.h"
#include "standin/files/ExifEditor.h"
#include "standin/files/ExifFit.h"
#include "standin/files/Files.h"
#include "standin/files/Orientation.h"
#include "standin/files/PictureFile.h"
#include "standin/files/TiffExif.h"
#include "standin/files/TiffMetadata.h"
#include "support/AllocationCeiling.h"
#include "support/Damage.h"
#include "support/FileParts.h"
#include "support/TemporaryFolder.h"
#include "support/TestPictures.h"
#include "xmp/Packet.h"

#include <cstring>
#include <gmock/gmock.h>
#include <libexif/exif-data.h>
#include <map>

namespace {

using namespace StandIn;
using namespace Testing;
using namespace std::string_literals;
using Xmp::kExif, Xmp::kExifAux, Xmp::kTiff;

std::filesystem::path PhotoFile(const char* name)
{
    return ResolvePath(APLANIS_PHOTOS_FOLDER) / name;
}

PictureFile ReadPhoto(const char* name)
{
    return ReadPictureFile(PhotoFile(name));
}

// The payload of a JPEG's first EXIF segment, found by hand.
std::string ExifBlockOf(const std::string& jpeg)
{
    const size_t marker = jpeg.find("\xFF\xE1"s);
    const size_t length = static_cast<uint8_t>(jpeg[marker + 2]) << 8 | static_cast<uint8_t>(jpeg[marker + 3]);
    return jpeg.substr(marker + 4, length - 2);
}

// Each sample numbers its pixel, row by row, from 1.
Picture Numbered(int width, int height)
{
    Picture picture(width, height, {1});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetSample(x, y, 0, 1 + x + y * width);
    return picture;
}

std::vector<int> Rows(const Picture& picture)
{
    std::vector<int> samples;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            samples.push_back(picture.Sample(x, y, 0));
    return samples;
}

TEST(Orientation, EachNumberTurnsTheStoredPictureUpright)
{
    // Stored as 1 2 3 over 4 5 6.
    const struct {
        int orientation, width;
        std::vector<int> rows;
    } cases[] = {
        {1, 3, {1, 2, 3, 4, 5, 6}}, {2, 3, {3, 2, 1, 6, 5, 4}}, {3, 3, {6, 5, 4, 3, 2, 1}},
        {4, 3, {4, 5, 6, 1, 2, 3}}, {5, 2, {1, 4, 2, 5, 3, 6}}, {6, 2, {4, 1, 5, 2, 6, 3}},
        {7, 2, {6, 3, 5, 2, 4, 1}}, {8, 2, {3, 6, 2, 5, 1, 4}}, {9, 3, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        const Picture upright = TurnUpright(Numbered(3, 2), c.orientation);
        EXPECT_EQ(upright.Width(), c.width) << c.orientation;
        EXPECT_EQ(Rows(upright), c.rows) << c.orientation;
    }
}

// A quarter turn, clockwise or not, written without the code under test.
Picture TurnedByHand(const Picture& picture, bool clockwise)
{
    Picture turned(picture.Height(), picture.Width(), picture.Format());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            for (int plane = 0; plane < picture.Format().Planes(); ++plane) {
                const int u = clockwise ? picture.Height() - 1 - y : y;
                const int v = clockwise ? x : picture.Width() - 1 - x;
                turned.SetSample(u, v, plane, picture.Sample(x, y, plane));
            }
    return turned;
}

TEST(CameraFiles, AreOpenedUpright)
{
    const struct {
        const char *turned, *upright;
        bool clockwise;
    } cases[] = {
        {"portrait-6.jpg", "landscape.jpg", true},
        {"portrait-8.jpg", "landscape.jpg", false},
        {"portrait-8.tif", "landscape.tif", false},
        {"portrait-6.tif", "landscape.tif", true},
    };
    for (const auto& c : cases) {
        const Picture picture = ReadPhoto(c.turned).picture;
        EXPECT_GT(picture.Height(), picture.Width()) << c.turned;
        EXPECT_EQ(picture, TurnedByHand(ReadPhoto(c.upright).picture, c.clockwise)) << c.turned;
    }
}

TEST(CameraFiles, GiveTheirExifInTheFormsOfXmp)
{
    // The last has its first directory after its pixels, beyond the first 64 KiB.
    for (const char* name : {"landscape.jpg", "portrait-8.tif", "portrait-6.tif"}) {
        SCOPED_TRACE(name);
        const Xmp::Node exif = ReadPhoto(name).exifProperties;
        const std::pair<Xmp::Name, const char*> texts[] = {
            {kTiff["Make"], "Corvane"},
            {kTiff["Model"], "Corvane C1"},
            {kTiff["XResolution"], "300/1"},
            {kTiff["ResolutionUnit"], "2"},
            {kExifAux["SerialNumber"], "C1-0042"},
            {kExif["LensMake"], "Corvane"},
            {kExifAux["Lens"], "24-50mm f/4"},
            {kExifAux["LensInfo"], "24/1 50/1 4/1 4/1"},
            {kExif["FNumber"], "4/1"},
            {kExif["ExposureTime"], "1/125"},
            {kExif["FocalLength"], "24/1"},
            {kExif["FocalLengthIn35mmFilm"], "24"},
            {kExif["FocalPlaneResolutionUnit"], "3"},
            {kExif["SubjectDistance"], "12/1"},
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(exif.GetText(name), text) << name.local;
        const auto ratings = exif.GetItems(kExif["ISOSpeedRatings"]);
        ASSERT_EQ(ratings.size(), 1u);
        EXPECT_EQ(ratings[0].AsText(), "200");
        // Written as the tool chose its fractions.
        EXPECT_THAT(exif.GetText(kExif["FocalPlaneXResolution"]), testing::Optional(testing::StartsWith("111/2")));
        EXPECT_FALSE(exif.Find(kTiff["Orientation"]));
    }
}

// An EXIF block made through libexif itself, with values that no careful camera writes.
class ExifBlock {
public:
    ExifBlock() { exif_data_set_byte_order(mData.get(), EXIF_BYTE_ORDER_MOTOROLA); }

    void Add(ExifIfd ifd, ExifTag tag, ExifFormat format, std::string_view bytes)
    {
        ExifEntry* entry = exif_entry_new();
        entry->tag = tag;
        entry->format = format;
        entry->size = static_cast<unsigned int>(bytes.size());
        entry->components = bytes.size() / exif_format_get_size(format);
        entry->data = static_cast<unsigned char*>(std::malloc(bytes.size()));
        std::memcpy(entry->data, bytes.data(), bytes.size());
        exif_content_add_entry(mData->ifd[ifd], entry);
        exif_entry_unref(entry);
    }

    // The thumbnail's own entries are libexif's to write.
    void SetThumbnail(std::string_view jpeg)
    {
        mData->data = static_cast<unsigned char*>(std::malloc(jpeg.size()));
        std::memcpy(mData->data, jpeg.data(), jpeg.size());
        mData->size = static_cast<unsigned int>(jpeg.size());
    }

    std::string Saved() const
    {
        unsigned char* bytes = nullptr;
        unsigned int size = 0;
        exif_data_save_data(mData.get(), &bytes, &size);
        std::string block(reinterpret_cast<const char*>(bytes), size);
        std::free(bytes);
        return block;
    }

private:
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> mData{exif_data_new(), exif_data_unref};
};

// Big-endian numbers, as the block is written.
std::string Words(std::initializer_list<uint32_t> words, int width = 4)
{
    std::string bytes;
    for (const uint32_t word : words)
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(word >> shift);
    return bytes;
}

TEST(CameraExif, LeavesOutWhatIsUnknownOrWhatXmlCannotHold)
{
    ExifBlock block;
    block.Add(EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, "Corv\xFF\x01ne\0"s);
    block.Add(EXIF_IFD_0, EXIF_TAG_MODEL, EXIF_FORMAT_ASCII, "  C1  \0"s);
    block.Add(EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, Words({9}, 2));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH, EXIF_FORMAT_RATIONAL, Words({24, 0}));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_FNUMBER, EXIF_FORMAT_RATIONAL, Words({0, 0}));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_APERTURE_VALUE, EXIF_FORMAT_RATIONAL, Words({4, 1}));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_SHUTTER_SPEED_VALUE, EXIF_FORMAT_SRATIONAL, Words({uint32_t(-3), 2}));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_LENS_SPECIFICATION, EXIF_FORMAT_RATIONAL, Words({24, 1, 50, 1, 0, 0, 0, 0}));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_ISO_SPEED_RATINGS, EXIF_FORMAT_SHORT, Words({100, 200}, 2));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_SUBJECT_DISTANCE, EXIF_FORMAT_SHORT, Words({12}, 2));

    const CameraExif exif = ReadCameraExif(block.Saved());
    EXPECT_EQ(exif.orientation, 1);
    for (const Xmp::Name& absent : {kTiff["Make"], kExif["FocalLength"], kExif["FNumber"], kExif["SubjectDistance"]})
        EXPECT_FALSE(exif.properties.Find(absent)) << absent.local;
    EXPECT_EQ(exif.properties.GetText(kTiff["Model"]), "C1");
    EXPECT_EQ(exif.properties.GetText(kExif["ApertureValue"]), "4/1");
    EXPECT_EQ(exif.properties.GetText(kExif["ShutterSpeedValue"]), "-3/2");
    EXPECT_EQ(exif.properties.GetText(kExifAux["LensInfo"]), "24/1 50/1 0/0 0/0");
    const auto ratings = exif.properties.GetItems(kExif["ISOSpeedRatings"]);
    ASSERT_EQ(ratings.size(), 2u);
    EXPECT_EQ(ratings[1].AsText(), "200");
}

// One entry of a directory: a tag, a format, a count, and the values as the file holds them. Up to four bytes are the
// entry's own, and stand for an offset where the count says that they cannot be the values.
struct TiffEntry {
    uint32_t tag, format, count;
    std::string bytes;
};

constexpr uint32_t kTiffAscii = 2, kTiffShort = 3, kTiffLong = 4, kTiffRational = 5, kTiffUndefined = 7,
                   kTiffSShort = 8, kTiffSLong = 9, kTiffSRational = 10;
constexpr uint32_t kTiffDirectory = 13; // TIFF's own format for where a directory lies
constexpr uint32_t kMakerNoteTag = 0x927C;
constexpr uint32_t kExifPointerTag = 0x8769, kGpsPointerTag = 0x8825, kInteroperabilityPointerTag = 0xA005;

// A directory of the entries, pointing to the next at `next`. The values too long for their entries are appended to
// `values`, which is to lie at `valuesAt`.
std::string Directory(const std::vector<TiffEntry>& entries, size_t valuesAt, std::string& values, uint32_t next = 0)
{
    std::string bytes = Words({uint32_t(entries.size())}, 2);
    for (const TiffEntry& entry : entries) {
        bytes += Words({entry.tag, entry.format}, 2) + Words({entry.count});
        if (entry.bytes.size() <= 4) {
            bytes += entry.bytes + std::string(4 - entry.bytes.size(), '\0');
        } else {
            bytes += Words({uint32_t(valuesAt + values.size())});
            values += entry.bytes;
        }
    }
    return bytes + Words({next});
}

// An EXIF block of one directory, whose entries hold their own four bytes whatever their counts say.
std::string HostileBlock(const std::vector<TiffEntry>& entries, uint32_t next = 0)
{
    std::string none;
    return "Exif\0\0MM\0\x2A"s + Words({8}) + Directory(entries, 0, none, next);
}

TEST(CameraExif, SurvivesLoopsHugeCountsAndOffsetsPastTheEnd)
{
    constexpr uint32_t kMake = 0x010F, kOrientation = 0x0112;
    const std::pair<const char*, std::string> cases[] = {
        {"EXIF directory in itself", HostileBlock({{kExifPointerTag, kTiffLong, 1, Words({8})}})},
        {"next directory in itself", HostileBlock({{kMake, kTiffAscii, 4, "C1\0\0"s}}, 8)},
        {"huge count", HostileBlock({{kMake, kTiffAscii, 0xFFFFFFFF, Words({8})}})},
        {"offset past the end", HostileBlock({{kMake, kTiffAscii, 64, Words({0xFFFFFF00})}})},
        {"orientation without a value", HostileBlock({{kOrientation, kTiffShort, 0, Words({0})}})},
        {"more entries than bytes", "Exif\0\0MM\0\x2A"s + Words({8}) + Words({0xFFFF}, 2)},
        {"directory past the end", "Exif\0\0MM\0\x2A"s + Words({0xFFFFFFF0})},
    };
    for (const auto& [what, block] : cases) {
        const AllocationCeiling ceiling;
        const CameraExif exif = ReadCameraExif(block);
        EXPECT_EQ(exif.orientation, 1) << what;
        // The one sound value among them, or nothing.
        EXPECT_EQ(exif.properties.GetText(kTiff["Make"]).value_or("C1"), "C1") << what;
        UprightExifBlock(block);
        WrittenExifBlock(block, 3, 2, Resolution{300, 300});
        FittedExifBlock(WrittenExifBlock(block, 3, 2, std::nullopt, JpegColours{}));
        ExifResolution(block);
        EXPECT_EQ(ceiling.Refused(), 0u) << what;
    }
}

// A big-endian TIFF of the directories, their entries in the order given: the first points to the EXIF directory of
// `exif` and the GPS directory of `gps`, and the EXIF directory to the interoperability directory of `colours`,
// through their entries of the pointers' tags, where they have them. The values too long for their entries follow the
// directories.
std::string LaidOutTiff(std::vector<TiffEntry> main, std::vector<TiffEntry> exif,
                        const std::vector<TiffEntry>& gps = {}, const std::vector<TiffEntry>& colours = {})
{
    const auto directorySize = [](const std::vector<TiffEntry>& entries) {
        return entries.empty() ? 0 : 2 + 12 * entries.size() + 4;
    };
    const auto exifAt = static_cast<uint32_t>(8 + directorySize(main));
    const auto gpsAt = static_cast<uint32_t>(exifAt + directorySize(exif));
    const auto coloursAt = static_cast<uint32_t>(gpsAt + directorySize(gps));
    const std::pair<uint32_t, uint32_t> pointers[] = {
        {kExifPointerTag, exifAt}, {kGpsPointerTag, gpsAt}, {kInteroperabilityPointerTag, coloursAt}};
    for (std::vector<TiffEntry>* directory : {&main, &exif})
        for (TiffEntry& entry : *directory)
            for (const auto& [tag, at] : pointers)
                if (entry.tag == tag)
                    entry.bytes = Words({at});
    std::string values;
    const size_t valuesAt = coloursAt + directorySize(colours);
    std::string bytes = "MM\0\x2A"s + Words({8}) + Directory(main, valuesAt, values);
    const std::vector<TiffEntry>* const others[] = {&exif, &gps, &colours};
    for (const std::vector<TiffEntry>* directory : others)
        bytes += directory->empty() ? "" : Directory(*directory, valuesAt, values);
    return bytes + values;
}

// A big-endian TIFF of one grey pixel: its first directory has `main` beside what every TIFF needs, and points to an
// EXIF directory of `exif` and a GPS directory of `gps` unless they are empty, through LONGs where `main` has no
// pointers of its own. The EXIF directory may point to one of `colours`.
std::string SmallTiff(std::vector<TiffEntry> main, const std::vector<TiffEntry>& exif = {},
                      const std::vector<TiffEntry>& gps = {}, const std::vector<TiffEntry>& colours = {})
{
    for (const auto& [tag, value] : {std::pair{256u, 1u}, {257, 1}, {262, 1}, {273, 8}, {278, 1}, {279, 1}})
        main.push_back({tag, kTiffLong, 1, Words({value})});
    for (const auto& [tag, directory] : {std::pair{kExifPointerTag, &exif}, {kGpsPointerTag, &gps}})
        if (!directory->empty() && std::ranges::count(main, tag, &TiffEntry::tag) == 0)
            main.push_back({tag, kTiffLong, 1, ""});
    std::ranges::sort(main, {}, &TiffEntry::tag);
    return LaidOutTiff(main, exif, gps, colours);
}

// libtiff hands its rationals over as floating point; they come back as the fractions that were written.
TEST(TiffExif, GivesItsNumbersInTheFormsOfXmpAndLeavesOutWhatIsUnknown)
{
    constexpr uint32_t kInfinity = 0xFFFFFFFF;
    const std::string tiff = SmallTiff(
        {
            {0x010F, kTiffAscii, 8, "Corvane\0"s},
            {0x0112, kTiffShort, 1, Words({6}, 2)},
            {0x011A, kTiffRational, 1, Words({300, 1})},
            {0x011B, kTiffRational, 1, Words({0, 0})},
        },
        {
            {0x829A, kTiffRational, 1, Words({1, 3})},
            {0x829D, kTiffRational, 1, Words({4, 0})},
            {0x8827, kTiffShort, 2, Words({100, 200}, 2)},
            {0x9201, kTiffSRational, 1, Words({uint32_t(-3), 2})},
            {0x9206, kTiffRational, 1, Words({kInfinity, 1})},
            {0x920A, kTiffRational, 1, Words({24, 1})},
            {0xA20E, kTiffRational, 1, Words({5669, 100})},
            {0xA20F, kTiffRational, 1, Words({111, 2})},
            {0xA405, kTiffShort, 1, Words({24}, 2)},
            {0xA432, kTiffRational, 4, Words({24, 1, 50, 1, 0, 0, 0, 0})},
            {0xA434, kTiffAscii, 12, "24-50mm f/4\0"s},
        });
    const CameraExif exif = ReadTiffExif(tiff);
    EXPECT_EQ(exif.orientation, 6);
    const std::pair<Xmp::Name, const char*> texts[] = {
        {kTiff["Make"], "Corvane"},
        {kTiff["XResolution"], "300/1"},
        {kExif["ExposureTime"], "1/3"},
        {kExif["ShutterSpeedValue"], "-3/2"},
        {kExif["SubjectDistance"], "4294967295/1"},
        {kExif["FocalLength"], "24/1"},
        {kExif["FocalPlaneXResolution"], "5669/100"},
        {kExif["FocalPlaneYResolution"], "111/2"},
        {kExif["FocalLengthIn35mmFilm"], "24"},
        {kExifAux["LensInfo"], "24/1 50/1 0/0 0/0"},
        {kExifAux["Lens"], "24-50mm f/4"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(exif.properties.GetText(name), text) << name.local;
    for (const Xmp::Name& absent : {kTiff["YResolution"], kExif["FNumber"], kTiff["ResolutionUnit"]})
        EXPECT_FALSE(exif.properties.Find(absent)) << absent.local;
    const auto ratings = exif.properties.GetItems(kExif["ISOSpeedRatings"]);
    ASSERT_EQ(ratings.size(), 2u);
    EXPECT_EQ(ratings[1].AsText(), "200");
}

TEST(TiffExif, SurvivesLoopsHugeCountsAndOffsetsPastTheEnd)
{
    const TiffEntry make{0x010F, kTiffAscii, 3, "C1\0"s};
    const auto pointer = [](uint32_t at) { return TiffEntry{kExifPointerTag, kTiffLong, 1, Words({at})}; };
    const std::pair<const char*, std::string> cases[] = {
        {"EXIF directory in the first", SmallTiff({make, pointer(8)})},
        {"EXIF directory past the end", SmallTiff({make, pointer(0xFFFFFFF0)})},
        {"EXIF directory in the header", SmallTiff({make, pointer(2)})},
        {"huge count", SmallTiff({{0x010F, kTiffAscii, 0xFFFFFFFF, Words({8})}})},
        {"offset past the end", SmallTiff({{0x010F, kTiffAscii, 64, Words({0xFFFFFF00})}})},
        {"huge count in the EXIF", SmallTiff({make}, {{0x8827, kTiffShort, 0x7FFFFFFF, Words({8})}})},
        {"orientation without a value", SmallTiff({make, {0x0112, kTiffShort, 0, ""}})},
        {"more entries than bytes", "MM\0\x2A"s + Words({8}) + Words({0xFFFF}, 2)},
        {"first directory past the end", "MM\0\x2A"s + Words({0xFFFFFFF0})},
    };
    for (const auto& [what, tiff] : cases) {
        const AllocationCeiling ceiling;
        const CameraExif exif = ReadTiffExif(tiff);
        EXPECT_EQ(exif.orientation, 1) << what;
        EXPECT_EQ(exif.properties.GetText(kTiff["Make"]).value_or("C1"), "C1") << what;
        const CameraExif carried = ReadCameraExif(ReadTiffMetadata(tiff).exif);
        EXPECT_EQ(carried.properties.GetText(kTiff["Make"]).value_or("C1"), "C1") << what;
        EXPECT_EQ(ceiling.Refused(), 0u) << what;
    }
    // The sound directory that the cases are made from.
    EXPECT_EQ(ReadTiffExif(SmallTiff({make})).properties.GetText(kTiff["Make"]), "C1");
}

// An ICC profile of the colour space for a display: a header, its white, and a tone curve. libpng ignores a profile
// that compresses to less than a few dozen bytes.
std::string ProfileOf(std::string_view space)
{
    constexpr uint32_t kWhiteAt = 156, kWhiteSize = 20, kCurveAt = kWhiteAt + kWhiteSize, kCurvePoints = 100;
    constexpr uint32_t kSize = kCurveAt + 12 + 2 * kCurvePoints;
    std::string profile(kSize, '\0');
    const auto put = [&](size_t at, std::string_view bytes) { profile.replace(at, bytes.size(), bytes); };
    put(0, Words({kSize}));
    put(8, Words({0x04300000}));
    put(12, "mntr");
    put(16, space);
    put(20, "XYZ ");
    put(36, "acsp");
    put(68, Words({0xF6D6, 0x10000, 0xD32D})); // the white that profiles are made for
    put(128, Words({2}) + "wtpt" + Words({kWhiteAt, kWhiteSize}) + "kTRC" + Words({kCurveAt, kSize - kCurveAt}));
    put(kWhiteAt, "XYZ " + Words({0, 0xF6D6, 0x10000, 0xD32D}));
    put(kCurveAt, "curv" + Words({0, kCurvePoints}));
    for (uint32_t i = 0; i < kCurvePoints; ++i)
        put(kCurveAt + 12 + 2 * i, Words({i * i * 6}, 2));
    return profile;
}

// A camera's EXIF of the make and the exposure time.
std::string CameraBlock()
{
    ExifBlock block;
    block.Add(EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, "Corvane\0"s);
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME, EXIF_FORMAT_RATIONAL, Words({1, 125}));
    return block.Saved();
}

// Each kind of file, with a profile, 300 pixels an inch and a camera's EXIF, is written as each other kind with the
// three of them, in that kind's own form. A CMYK profile no longer fits the picture.
TEST(CarriedMetadata, ReachEveryKindOfFileFromEvery)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::string grey = ProfileOf("GRAY"), cmyk = ProfileOf("CMYK");
    const auto tiffWith = [](const std::string& profile) {
        return SmallTiff(
            {
                {0x0102, kTiffShort, 1, Words({8}, 2)},
                {0x010F, kTiffAscii, 8, "Corvane\0"s},
                {0x011A, kTiffRational, 1, Words({300, 1})},
                {0x011B, kTiffRational, 1, Words({300, 1})},
                {0x0128, kTiffShort, 1, Words({2}, 2)},
                {0x8773, kTiffUndefined, uint32_t(profile.size()), profile},
            },
            {{0x829A, kTiffRational, 1, Words({1, 125})}});
    };
    folder.Write("grey.tif", tiffWith(grey));
    folder.Write("cmyk.tif", tiffWith(cmyk));
    const std::string rgb = ProfileOf("RGB ");
    const PictureFile camera = {
        .picture = Waves(3, 2),
        .carried = {.colourProfile = rgb, .resolution = Resolution{300, 300}, .exif = CameraBlock()}};
    WritePictureFile(path("rgb.png"), camera);
    WritePictureFile(path("rgb.jpg"), camera);

    const std::pair<const char*, std::string> cases[] = {
        {"grey.tif", grey}, {"rgb.png", rgb}, {"rgb.jpg", rgb}, {"cmyk.tif", ""}};
    for (const auto& [in, profile] : cases) {
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(in) + " to " + out);
            WritePictureFile(path(out), ReadPictureFile(path(in)));
            const CarriedMetadata carried = ReadPictureFile(path(out)).carried;
            const bool fits = !profile.empty();
            EXPECT_EQ(carried.colourProfile, profile);
            ASSERT_TRUE(carried.resolution);
            EXPECT_EQ(carried.resolution->unit, Resolution::Unit::kInch);
            EXPECT_NEAR(carried.resolution->across, 300, 0.01);
            EXPECT_NEAR(carried.resolution->down, 300, 0.01);
            const Xmp::Node exif = ReadCameraExif(carried.exif).properties;
            EXPECT_EQ(exif.GetText(kTiff["Make"]), "Corvane");
            EXPECT_EQ(exif.GetText(kExif["ExposureTime"]), "1/125");
            EXPECT_EQ(exif.GetText(kTiff["XResolution"]), "300/1");

            const std::string bytes = ReadBytes(path(out));
            if (std::string_view(out) == "out.jpg") {
                const auto jfif = JpegSegments(bytes, 0xE0);
                ASSERT_EQ(jfif.size(), 1u);
                EXPECT_EQ(jfif[0].substr(7, 5), "\1\1\x2C\1\x2C"s) << "300 an inch, across and down";
                EXPECT_EQ(JpegSegments(bytes, 0xE2), std::vector<std::string>(fits, "ICC_PROFILE\0\1\1"s + profile));
                EXPECT_THAT(JpegSegments(bytes, 0xE1), testing::ElementsAre(testing::StartsWith("Exif\0\0"s)));
                // A block that is true already goes as it came.
                if (std::string_view(in).ends_with(".jpg")) {
                    EXPECT_EQ(JpegSegments(bytes, 0xE1), JpegSegments(ReadBytes(path(in)), 0xE1));
                }
            } else {
                EXPECT_EQ(PngChunks(bytes, "pHYs"), std::vector{Words({11811, 11811}) + "\1"}) << "pixels a metre";
                EXPECT_EQ(PngChunks(bytes, "iCCP").size(), size_t{fits});
                EXPECT_THAT(PngChunks(bytes, "eXIf"), testing::ElementsAre(testing::StartsWith("MM\0\x2A"s)));
            }
        }
    }
}

// A JPEG's segment holds less than 64 KiB, and its pieces are numbered; they may come in any order.
TEST(CarriedMetadata, AProfileSpreadOverSegmentsComesBackWhole)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.PathOf("long.jpg").ToStdWString();
    std::string profile = ProfileOf("RGB ");
    for (int i = 0; profile.size() < 150'000; ++i)
        profile += static_cast<char>(i * 7);
    WritePictureFile(file, {.picture = Waves(4, 4), .carried = {.colourProfile = profile}});
    const std::string jpeg = ReadBytes(file);
    const std::vector<std::string> pieces = JpegSegments(jpeg, 0xE2);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(ReadPictureFile(file).carried.colourProfile, profile);

    // The first and the last piece swapped, each with its marker and length.
    const size_t first = jpeg.find(pieces[0]) - 4, last = jpeg.find(pieces[2]) - 4;
    const size_t firstEnd = first + 4 + pieces[0].size(), lastEnd = last + 4 + pieces[2].size();
    folder.Write("long.jpg", jpeg.substr(0, first) + jpeg.substr(last, lastEnd - last) +
                                 jpeg.substr(firstEnd, last - firstEnd) + jpeg.substr(first, firstEnd - first) +
                                 jpeg.substr(lastEnd));
    EXPECT_EQ(ReadPictureFile(file).carried.colourProfile, profile);
}

// A PNG counts pixels a metre. Where it holds the rounding of a whole number an inch, that number comes back, and the
// camera's block that says it is still true and goes as it came; any other count is read as it is.
TEST(CarriedMetadata, AWholeResolutionComesBackWholeThroughAPng)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    for (const uint32_t perInch : {72, 96, 300, 2400}) {
        SCOPED_TRACE(perInch);
        ExifBlock block;
        block.Add(EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, "Corvane\0"s);
        block.Add(EXIF_IFD_0, EXIF_TAG_X_RESOLUTION, EXIF_FORMAT_RATIONAL, Words({perInch, 1}));
        block.Add(EXIF_IFD_0, EXIF_TAG_Y_RESOLUTION, EXIF_FORMAT_RATIONAL, Words({perInch, 1}));
        block.Add(EXIF_IFD_0, EXIF_TAG_RESOLUTION_UNIT, EXIF_FORMAT_SHORT, Words({2}, 2));
        // And all else that a JPEG's EXIF holds, so that only a changed resolution would make it be written anew.
        block.Add(EXIF_IFD_0, EXIF_TAG_YCBCR_POSITIONING, EXIF_FORMAT_SHORT, Words({1}, 2));
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_EXIF_VERSION, EXIF_FORMAT_UNDEFINED, "0232");
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_COMPONENTS_CONFIGURATION, EXIF_FORMAT_UNDEFINED, "\1\2\3\0"s);
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_FLASH_PIX_VERSION, EXIF_FORMAT_UNDEFINED, "0100");
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_COLOR_SPACE, EXIF_FORMAT_SHORT, Words({1}, 2));
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_SHORT, Words({3}, 2));
        block.Add(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_SHORT, Words({2}, 2));
        const Resolution resolution = {double(perInch), double(perInch)};
        folder.Write("in.jpg", EncodeJpeg(Waves(3, 2), {.resolution = resolution, .exif = block.Saved()}));
        WritePictureFile(path("between.png"), ReadPictureFile(path("in.jpg")));
        const PictureFile between = ReadPictureFile(path("between.png"));
        EXPECT_EQ(between.carried.resolution, resolution) << between.carried.resolution.value_or(Resolution()).across;
        WritePictureFile(path("out.jpg"), between);
        const std::string in = ReadBytes(path("in.jpg")), out = ReadBytes(path("out.jpg"));
        EXPECT_EQ(JpegSegments(out, 0xE0), JpegSegments(in, 0xE0)) << "the header's density";
        EXPECT_EQ(JpegSegments(out, 0xE1), JpegSegments(in, 0xE1)) << "the camera's block";
    }

    // 2834 a metre is 71.98 an inch, and 72 is 2835.
    folder.Write("odd.png", EncodePng({.picture = Waves(3, 2), .carried = {.resolution = Resolution{71.98, 71.98}}}));
    ASSERT_EQ(PngChunks(ReadBytes(path("odd.png")), "pHYs"), std::vector{Words({2834, 2834}) + "\1"});
    const std::optional<Resolution> odd = ReadPictureFile(path("odd.png")).carried.resolution;
    ASSERT_TRUE(odd);
    EXPECT_DOUBLE_EQ(odd->across, 2834 * 0.0254);
}

// libjpeg spreads a profile over at most 255 segments, of 65,519 bytes each after its name and the two numbers.
TEST(CarriedMetadata, TheLargestProfileThatAJpegHoldsIsKept)
{
    constexpr size_t kLargest = 255 * 65'519;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.PathOf("large.jpg").ToStdWString();
    std::string profile = ProfileOf("RGB ");
    for (size_t i = profile.size(); i <= kLargest; ++i)
        profile += static_cast<char>(i * 7);
    for (const size_t size : {kLargest, kLargest + 1}) {
        SCOPED_TRACE(size);
        const std::string written = profile.substr(0, size);
        WritePictureFile(file, {.picture = Waves(4, 4), .carried = {.colourProfile = written}});
        const bool fits = size == kLargest;
        EXPECT_EQ(JpegSegments(ReadBytes(file), 0xE2).size(), fits ? 255u : 0u);
        EXPECT_TRUE(ReadPictureFile(file).carried.colourProfile == (fits ? written : "")) << "the profile read back";
    }
}

using ExifOwner = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

ExifOwner LoadExif(const std::string& block)
{
    return ExifOwner(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(block.data()), unsigned(block.size())),
        exif_data_unref);
}

uint32_t NumberOf(const ExifOwner& exif, ExifIfd ifd, ExifTag tag)
{
    const ExifEntry* entry = exif_content_get_entry(exif->ifd[ifd], tag);
    if (!entry)
        return 0;
    const ExifByteOrder order = exif_data_get_byte_order(exif.get());
    return entry->format == EXIF_FORMAT_SHORT ? exif_get_short(entry->data, order) : exif_get_long(entry->data, order);
}

// A camera held on its side stores a wide picture, says that it is to be turned, and keeps a sideways thumbnail.
TEST(CameraFiles, WriteExifThatIsTrueOfTheUprightPicture)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    ExifBlock block;
    block.Add(EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, "Corvane\0"s);
    block.Add(EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, Words({6}, 2));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_SHORT, Words({30}, 2));
    block.Add(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_SHORT, Words({20}, 2));
    block.SetThumbnail(EncodeJpeg(Picture(12, 8, {1})));
    const std::string stored = block.Saved();
    ASSERT_GT(LoadExif(stored)->size, 0u);
    folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.exif = stored}));

    for (const char* out : {"out.jpg", "out.png"}) {
        SCOPED_TRACE(out);
        WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
        const PictureFile written = ReadPictureFile(path(out));
        EXPECT_EQ(written.picture.Width(), 20);
        const ExifOwner exif = LoadExif(written.carried.exif);
        EXPECT_EQ(NumberOf(exif, EXIF_IFD_0, EXIF_TAG_ORIENTATION), 1u);
        EXPECT_EQ(NumberOf(exif, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION), 20u);
        EXPECT_EQ(NumberOf(exif, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION), 30u);
        EXPECT_EQ(exif->size, 0u) << "the sideways thumbnail";
        EXPECT_EQ(ReadCameraExif(written.carried.exif).properties.GetText(kTiff["Make"]), "Corvane");
    }
}

uint32_t NumberAt(const std::string& bytes, size_t at, int width = 4)
{
    uint32_t number = 0;
    for (int i = 0; i < width; ++i)
        number = number << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return number;
}

// An entry of a big-endian block, found by hand: its format and count, and its values and where they lie from the
// TIFF header.
struct FoundEntry {
    uint32_t format, count, at;
    std::string values;
};

// The bytes of one value, by EXIF's numbers for the formats, and TIFF's for where a directory lies.
constexpr uint32_t kValueBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};

// The entries of the block's first directory ('0'), of the EXIF directory that it points to ('E'), of the
// interoperability directory that that points to ('I') and of the thumbnail's directory after the first ('1'), by
// directory and tag. Of two entries of one tag, the later counts, as some readers take it.
class FoundEntries {
public:
    explicit FoundEntries(const std::string& block)
    {
        const std::string tiff = block.substr(6);
        const auto read = [&](char directory, uint32_t at) -> uint32_t {
            if (uint64_t{at} + 2 > tiff.size() || at + 2 + 12 * NumberAt(tiff, at, 2) + 4 > tiff.size()) {
                mOutside.push_back(std::string(1, directory));
                return 0;
            }
            const uint32_t count = NumberAt(tiff, at, 2);
            for (uint32_t i = 0; i < count; ++i) {
                const size_t entry = at + 2 + 12 * i;
                const uint32_t tag = NumberAt(tiff, entry, 2), format = NumberAt(tiff, entry + 2, 2);
                const uint32_t values = NumberAt(tiff, entry + 4), size = values * kValueBytes[format];
                const auto valuesAt = static_cast<uint32_t>(size <= 4 ? entry + 8 : NumberAt(tiff, entry + 8));
                if (uint64_t{valuesAt} + size > tiff.size())
                    mOutside.push_back(directory + (" " + std::to_string(tag)));
                mEntries[{directory, tag}] = {format, values, valuesAt,
                                              valuesAt < tiff.size() ? tiff.substr(valuesAt, size) : ""};
                mTags[directory].push_back(tag);
            }
            return NumberAt(tiff, at + 2 + 12 * count);
        };
        const uint32_t thumbnail = read('0', NumberAt(tiff, 4));
        if (Has('0', kExifPointerTag))
            read('E', NumberAt((*this)('0', kExifPointerTag).values, 0));
        if (Has('E', kInteroperabilityPointerTag))
            read('I', NumberAt((*this)('E', kInteroperabilityPointerTag).values, 0));
        if (thumbnail)
            read('1', thumbnail);
    }

    bool Has(char directory, uint32_t tag) const { return mEntries.contains({directory, tag}); }
    // The directories and entries whose bytes lie past the end of the block, wholly or in part.
    const std::vector<std::string>& Outside() const { return mOutside; }
    // In the directory's order.
    std::vector<uint32_t> Tags(char directory) const
    {
        const auto found = mTags.find(directory);
        return found == mTags.end() ? std::vector<uint32_t>() : found->second;
    }

    // An empty one where there is none.
    const FoundEntry& operator()(char directory, uint32_t tag) const
    {
        static const FoundEntry kNone = {};
        const auto found = mEntries.find({directory, tag});
        return found == mEntries.end() ? kNone : found->second;
    }

private:
    std::map<std::pair<char, uint32_t>, FoundEntry> mEntries;
    std::map<char, std::vector<uint32_t>> mTags;
    std::vector<std::string> mOutside;
};

// The editor edits the first directory and the two that it points to; the interoperability directory is left where it
// lies, as the values of their entries are, whatever is asked of it.
TEST(CameraFiles, EditorLeavesTheInteroperabilityDirectoryAsItIs)
{
    const std::vector<TiffEntry> main = {{kExifPointerTag, kTiffLong, 1, ""}};
    const std::vector<TiffEntry> exif = {{kInteroperabilityPointerTag, kTiffLong, 1, ""}};
    const std::string block = "Exif\0\0"s + LaidOutTiff(main, exif, {}, {{0x0001, kTiffAscii, 4, "R03\0"s}});
    ExifEditor editor(block);
    const std::string unedited = editor.Block();
    EXPECT_FALSE(editor.Has(ExifDirectory::kInteroperability, 0x0001));
    editor.SetValues(ExifDirectory::kInteroperability, 0x0001, kExifUndefined, "R98\0"s);
    editor.SetNumber(ExifDirectory::kInteroperability, 0x0002, 7);
    editor.Remove(ExifDirectory::kInteroperability, 0x0001);
    EXPECT_EQ(editor.Block(), unedited);
    EXPECT_EQ(FoundEntries(unedited)('I', 0x0001).values, "R03\0"s);
}

// libtiff and some cameras say where the EXIF, GPS and interoperability directories lie in entries of TIFF's own
// format for that, others in LONGs. Either way, what the camera wrote there reaches the file written, from a TIFF or a
// JPEG: the shot, where it was taken, and that its colours are of the wide RGB space.
TEST(CameraFiles, FindTheirExifAndGpsWhicheverFormatPointsToThem)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::string latitude = Words({52, 1, 22, 1, 30, 1});
    const std::vector<TiffEntry> gps = {{0x0001, kTiffAscii, 2, "N\0"s}, {0x0002, kTiffRational, 3, latitude}};
    const std::vector<TiffEntry> colours = {{0x0001, kTiffAscii, 4, "R03\0"s}};
    for (const uint32_t format : {kTiffLong, kTiffDirectory}) {
        const std::vector<TiffEntry> main = {
            {0x010F, kTiffAscii, 8, "Corvane\0"s}, {kExifPointerTag, format, 1, ""}, {kGpsPointerTag, format, 1, ""}};
        const std::vector<TiffEntry> exif = {{0x829D, kTiffRational, 1, Words({4, 1})},
                                             {0x920A, kTiffRational, 1, Words({24, 1})},
                                             {kInteroperabilityPointerTag, format, 1, ""}};
        folder.Write("in.tif", SmallTiff(main, exif, gps, colours));
        folder.Write("in.jpg",
                     EncodeJpeg(Picture(3, 2, {1}), {.exif = "Exif\0\0"s + LaidOutTiff(main, exif, gps, colours)}));
        for (const char* in : {"in.tif", "in.jpg"}) {
            for (const char* out : {"out.png", "out.jpg"}) {
                SCOPED_TRACE(std::string(in) + " to " + out + ", pointed to in format " + std::to_string(format));
                WritePictureFile(path(out), ReadPictureFile(path(in)));
                const PictureFile written = ReadPictureFile(path(out));
                EXPECT_EQ(written.exifProperties.GetText(kExif["FNumber"]), "4/1");
                EXPECT_EQ(written.exifProperties.GetText(kExif["FocalLength"]), "24/1");
                const ExifOwner block = LoadExif(written.carried.exif);
                const ExifEntry* entry =
                    exif_content_get_entry(block->ifd[EXIF_IFD_GPS], ExifTag(EXIF_TAG_GPS_LATITUDE));
                EXPECT_EQ(entry ? std::string(reinterpret_cast<const char*>(entry->data), entry->size) : "(none)",
                          latitude)
                    << "the latitude";
                EXPECT_EQ(FoundEntries(written.carried.exif)('I', 0x0001).values, "R03\0"s) << "the wide RGB space";
            }
        }
    }
}

// The bytes of a number of the format, of those that hold one.
int FormatWidth(uint32_t format)
{
    return format == kTiffShort || format == kTiffSShort ? 2 : 4;
}

uint32_t NumberOf(const FoundEntry& entry)
{
    return NumberAt(entry.values, 0, FormatWidth(entry.format));
}

// A compact camera's maker note: a directory of its own whose offsets count from the block's TIFF header, as the
// block's do. It gives the lens's range and the largest aperture, and, where it has one, where its preview lies.
std::string MakerNote(uint32_t at, uint32_t previewAt = 0, size_t previewSize = 0)
{
    const uint32_t entries = previewSize ? 3 : 2;
    const uint32_t valuesAt = at + 2 + entries * 12 + 4;
    const std::string preview =
        previewSize ? Words({3, kTiffUndefined}, 2) + Words({uint32_t(previewSize), previewAt}) : "";
    return Words({entries}, 2) + Words({1, kTiffAscii}, 2) + Words({12, valuesAt}) + Words({2, kTiffRational}, 2) +
           Words({1, valuesAt + 12}) + preview + Words({0}) + "5.0-70.0 mm\0"s + Words({50, 10});
}

constexpr size_t kMakerNotePreviewAt = 2 + 2 * 12 + 8; // where its third entry says where the preview lies

// Whether the maker note of the block, wherever it lies, finds the values that it was written with.
void ExpectMakerNoteFindsItsValues(const std::string& block, const FoundEntry& note)
{
    const std::string tiff = block.substr(6);
    EXPECT_EQ(tiff.substr(NumberAt(note.values, 2 + 8), 12), "5.0-70.0 mm\0"s) << "the lens's range";
    EXPECT_EQ(tiff.substr(NumberAt(note.values, 2 + 12 + 8), 8), Words({50, 10})) << "the largest aperture";
}

struct CompactBlock {
    std::string bytes;
    uint32_t makerNoteAt; // from the TIFF header
};

// A block laid out as a compact camera lays it out: the first directory, the EXIF directory with its values and the
// maker note after them, where it has one the interoperability directory that says that the colours are of the wide RGB
// space, and the thumbnail's directory and picture at the end, and after them the maker note's preview where it has
// one. The picture it describes is 64 by 48 at 72 pixels an inch.
CompactBlock CompactCameraBlock(const TiffEntry& orientation, const std::string& thumbnail,
                                const std::string& comment = "", const std::string& preview = "",
                                bool hasInteroperability = false)
{
    std::string tiff = "MM\0\x2A"s + Words({8});
    const auto append = [&](const std::vector<TiffEntry>& entries, uint32_t next) {
        tiff.resize(tiff.size() + tiff.size() % 2, '\0');
        const auto at = static_cast<uint32_t>(tiff.size());
        std::string values;
        tiff += Directory(entries, at + 2 + 12 * entries.size() + 4, values, next);
        tiff += values;
        return at;
    };
    const auto main = [&](uint32_t exifAt) {
        return std::vector<TiffEntry>{
            {0x010F, kTiffAscii, 8, "Corvane\0"s},
            {0x0110, kTiffAscii, 3, "C1\0"s},
            orientation,
            {0x011A, kTiffRational, 1, Words({72, 1})},
            {0x011B, kTiffRational, 1, Words({72, 1})},
            {0x0128, kTiffShort, 1, Words({2}, 2)},
            {kExifPointerTag, kTiffLong, 1, Words({exifAt})},
        };
    };
    // Laid out once to learn where the rest begins, and again once all is placed.
    append(main(0), 0);
    const auto exifAt = static_cast<uint32_t>(tiff.size() + tiff.size() % 2);
    // The maker note comes after the other values, as many cameras place it.
    const uint32_t entryCount = 5 + !comment.empty() + hasInteroperability;
    const auto noteAt = static_cast<uint32_t>(exifAt + 2 + 12 * entryCount + 4 + 8 + comment.size() + 12);
    const auto even = [](size_t at) { return static_cast<uint32_t>(at + at % 2); };
    const size_t noteSize = MakerNote(0, 0, preview.size()).size();
    const std::vector<TiffEntry> interoperability = {{0x0001, kTiffAscii, 4, "R03\0"s},
                                                     {0x0002, kTiffUndefined, 4, "0100"}};
    const uint32_t interoperabilityAt = even(noteAt + noteSize);
    const uint32_t thumbnailFrom = interoperabilityAt + (hasInteroperability ? 2 + 2 * 12 + 4 : 0);
    const uint32_t previewAt = even(thumbnailFrom + 2 + 3 * 12 + 4 + thumbnail.size());
    const std::string note = MakerNote(noteAt, previewAt, preview.size());
    std::vector<TiffEntry> exif = {
        {0x829A, kTiffRational, 1, Words({1, 125})},
        {kMakerNoteTag, kTiffUndefined, uint32_t(note.size()), Words({noteAt})},
        {0xA002, kTiffShort, 1, Words({64}, 2)},
        {0xA003, kTiffShort, 1, Words({48}, 2)},
        {0xA434, kTiffAscii, 12, "24-50mm f/4\0"s},
    };
    if (hasInteroperability)
        exif.insert(exif.end() - 1, {kInteroperabilityPointerTag, kTiffLong, 1, Words({interoperabilityAt})});
    if (!comment.empty())
        exif.insert(exif.begin() + 2, {0x9286, kTiffUndefined, uint32_t(comment.size()), comment});
    append(exif, 0);
    tiff += note;
    if (hasInteroperability)
        append(interoperability, 0);
    uint32_t thumbnailAt = 0;
    if (!thumbnail.empty()) {
        tiff.resize(tiff.size() + tiff.size() % 2, '\0');
        thumbnailAt = append({{0x0103, kTiffShort, 1, Words({6}, 2)},
                              {0x0201, kTiffLong, 1, Words({uint32_t(tiff.size() + 2 + 3 * 12 + 4)})},
                              {0x0202, kTiffLong, 1, Words({uint32_t(thumbnail.size())})}},
                             0);
        tiff += thumbnail;
    }
    if (!preview.empty()) {
        tiff.resize(previewAt, '\0');
        tiff += preview;
    }
    std::string values;
    const std::string first = Directory(main(exifAt), 8 + 2 + 12 * 7 + 4, values, thumbnailAt);
    tiff.replace(8, first.size() + values.size(), first + values);
    return {"Exif\0\0"s + tiff, noteAt};
}

// Turned upright, made 20 by 30 pixels and 300 an inch, the block is changed in those values alone, and the maker note
// still finds its own, whether the block keeps its layout (PNG) or a JPEG's EXIF needs more entries. A camera may
// store the orientation as a LONG, or as a signed number, which is read as a SHORT is, and written as EXIF has it.
TEST(CameraFiles, KeepTheirMakerNoteWhereItsOffsetsFindItsValues)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::pair<uint32_t, const char*> formats[] = {
        {kTiffShort, "a SHORT"}, {kTiffLong, "a LONG"}, {kTiffSShort, "an SSHORT"}, {kTiffSLong, "an SLONG"}};
    for (const auto& [format, name] : formats) {
        const std::string turned = FormatWidth(format) == 2 ? Words({6}, 2) : Words({6});
        const auto [stored, noteAt] = CompactCameraBlock({0x0112, format, 1, turned}, EncodeJpeg(Picture(12, 8, {1})));
        ASSERT_EQ(stored.find(MakerNote(noteAt)), 6 + noteAt);
        folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.resolution = Resolution{300, 300}, .exif = stored}));
        EXPECT_EQ(ReadPictureFile(path("in.jpg")).picture.Width(), 20) << name;
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(out) + ", " + name);
            WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
            const std::string block = ReadPictureFile(path(out)).carried.exif;
            ASSERT_THAT(block, testing::StartsWith("Exif\0\0MM"s));
            const FoundEntries entries(block);
            EXPECT_EQ(entries('0', 0x0112).format, kTiffShort);
            EXPECT_EQ(NumberOf(entries('0', 0x0112)), 1u);
            EXPECT_EQ(NumberOf(entries('E', 0xA002)), 20u);
            EXPECT_EQ(NumberOf(entries('E', 0xA003)), 30u);
            EXPECT_EQ(entries('0', 0x011A).values, Words({300, 1}));
            EXPECT_FALSE(entries.Has('1', 0x0201)) << "the sideways thumbnail";
            for (const auto& [tag, values] : {std::pair{0x010Fu, "Corvane\0"s}, {0x0110u, "C1\0"s}})
                EXPECT_EQ(entries('0', tag).values, values) << tag;
            EXPECT_EQ(entries('E', 0x829A).values, Words({1, 125}));
            EXPECT_EQ(entries('E', 0xA434).values, "24-50mm f/4\0"s);
            const FoundEntry& note = entries('E', kMakerNoteTag);
            EXPECT_EQ(note.at, noteAt);
            EXPECT_EQ(note.values, MakerNote(noteAt));
            ExpectMakerNoteFindsItsValues(block, note);
        }
    }
}

// How a maker note lays out its directory of the lens's range and largest aperture: after a name of its own, or a TIFF
// header of its own, or neither, and with the offsets of its values counting from the TIFF header of the block that
// holds it, or else from its own start or its own header.
struct NoteLayout {
    std::string name;
    bool hasItsOwnHeader, countsFromTheTiffHeader;

    std::string OwnHeader() const { return hasItsOwnHeader ? "MM\0\x2A"s + Words({8}) : ""; }
    uint32_t DirectoryAt() const { return uint32_t(name.size() + OwnHeader().size()); }
    // Where in the block the offsets count from, for the note at `at` from its TIFF header.
    uint32_t Base(uint32_t at) const
    {
        return countsFromTheTiffHeader ? 0 : at + (hasItsOwnHeader ? uint32_t(name.size()) : 0);
    }

    std::string At(uint32_t at) const
    {
        const uint32_t valuesAt = DirectoryAt() + 2 + 2 * 12 + 4;
        const uint32_t offset = at + valuesAt - Base(at);
        return name + OwnHeader() + Words({2, 1, kTiffAscii}, 2) + Words({12, offset}) + Words({2, kTiffRational}, 2) +
               Words({1, offset + 12}) + Words({0}) + "5.0-70.0 mm\0"s + Words({50, 10});
    }

    // What the note in the block finds at its offsets, or that they point outside it.
    std::pair<std::string, std::string> Values(const std::string& block, const FoundEntry& note) const
    {
        const std::string tiff = block.substr(6);
        const auto at = [&](size_t entry, size_t size) {
            const size_t from = Base(note.at) + NumberAt(note.values, DirectoryAt() + 2 + 12 * entry + 8);
            return from + size <= tiff.size() ? tiff.substr(from, size) : "(outside)";
        };
        return {at(0, 12), at(1, 8)};
    }
};

// A TIFF's EXIF is made anew, and its maker note keeps its values: one whose offsets count from the TIFF header lies at
// its old distance from it, which is the block's header too, and one whose offsets count from its own start or header
// may lie anywhere. Where the first cannot lie there, as a JPEG's segment would not reach so far or the rest of the
// block lies there, it is left out.
TEST(CameraFiles, FromATiffKeepTheirMakerNoteWhereItsOffsetsFindItsValues)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const struct {
        const char* what;
        NoteLayout layout;
        std::string before, after; // the TIFF's own values ahead of the note, and a place's after it
        bool isLeftOut = false;
    } cases[] = {
        {"offsets from the TIFF header", {"", false, true}},
        {"a name, then offsets from the TIFF header", {"CORVANE\0\0\0\0\0"s, false, true}},
        {"a name, then offsets from its own start", {"CORVANE\0"s, false, false}},
        {"a name and a TIFF header of its own", {"Corvane\0\2\0"s, true, false}},
        {"offsets from the TIFF header, past a JPEG's reach", {"", false, true}, std::string(70'000, 'p'), "", true},
        {"offsets from the TIFF header, where the rest lies", {"", false, true}, "", std::string(2'000, 'm'), true},
        {"offsets from its own start, past a JPEG's reach", {"CORVANE\0"s, false, false}, std::string(70'000, 'p')},
        {"a TIFF header of its own, where the rest lies", {"Corvane\0\2\0"s, true, false}, "", std::string(2'000, 'm')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto tiffOf = [&](uint32_t noteAt) {
            const std::string note = c.layout.At(noteAt);
            std::vector<TiffEntry> main = {{0x010F, kTiffAscii, 8, "Corvane\0"s}};
            std::vector<TiffEntry> gps;
            if (!c.before.empty())
                main.push_back({0xC4A5, kTiffUndefined, uint32_t(c.before.size()), c.before});
            if (!c.after.empty())
                gps.push_back({0x001B, kTiffUndefined, uint32_t(c.after.size()), c.after});
            return SmallTiff(main,
                             {{0x829A, kTiffRational, 1, Words({1, 125})},
                              {kMakerNoteTag, kTiffUndefined, uint32_t(note.size()), note},
                              {0xA434, kTiffAscii, 12, "24-50mm f/4\0"s}},
                             gps);
        };
        const uint32_t noteAt = FoundEntries("Exif\0\0"s + tiffOf(0))('E', kMakerNoteTag).at;
        const std::string tiff = tiffOf(noteAt);
        ASSERT_EQ(tiff.find(c.layout.At(noteAt)), noteAt);
        folder.Write("in.tif", tiff);
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(out);
            WritePictureFile(path(out), ReadPictureFile(path("in.tif")));
            const std::string block = ReadPictureFile(path(out)).carried.exif;
            const FoundEntries entries(block);
            EXPECT_EQ(entries('E', 0xA434).values, "24-50mm f/4\0"s);
            EXPECT_EQ(entries.Has('E', kMakerNoteTag), !c.isLeftOut) << "the maker note";
            if (!entries.Has('E', kMakerNoteTag))
                continue;
            const FoundEntry& note = entries('E', kMakerNoteTag);
            EXPECT_EQ(note.values, c.layout.At(noteAt));
            EXPECT_EQ(c.layout.Values(block, note), std::pair("5.0-70.0 mm\0"s, Words({50, 10})));
            EXPECT_TRUE(!c.layout.countsFromTheTiffHeader || note.at == noteAt) << note.at << " for " << noteAt;
        }
        // Damaged, the note is weighed without reading outside it.
        if (c.before.empty())
            ForEachDamagedCopy(tiff, [](const std::string& damaged) {
                EXPECT_LE(ReadTiffMetadata(damaged).exif.size(), size_t{0xFFFF - 2});
            });
    }
}

// A phone's first directory may not go by its tags, nor its EXIF directory, and a damaged one may hold an entry twice.
// Turned upright and written, each holds one entry of a tag, the orientation 1 and one pointer among them, true of the
// upright picture; one written anew goes by its tags.
TEST(CameraFiles, WithEntriesOutOfTagOrderOrTwiceAreWrittenWithOneOfEach)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry make = {0x010F, kTiffAscii, 8, "Corvane\0"s}, turned = {0x0112, kTiffShort, 1, Words({6}, 2)};
    const TiffEntry wide = {0xA002, kTiffShort, 1, Words({30}, 2)}, high = {0xA003, kTiffShort, 1, Words({20}, 2)};
    const TiffEntry exposure = {0x829A, kTiffRational, 1, Words({1, 125})};
    const TiffEntry pointer = {kExifPointerTag, kTiffLong, 1, ""};
    const std::vector<TiffEntry> resolution = {{0x011A, kTiffRational, 1, Words({72, 1})},
                                               {0x011B, kTiffRational, 1, Words({72, 1})},
                                               {0x0128, kTiffShort, 1, Words({2}, 2)}};
    const auto with = [](std::vector<TiffEntry> entries, const std::vector<TiffEntry>& more) {
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"out of tag order",
         LaidOutTiff(with({make, {0xC4A5, kTiffUndefined, 8, "private\0"s}, pointer, turned}, resolution),
                     {high, exposure, wide})},
        {"twice", LaidOutTiff(with({make, turned, turned}, with(resolution, {pointer})), {exposure, wide, wide, high})},
    };
    for (const auto& [what, stored] : cases) {
        folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.exif = "Exif\0\0"s + stored}));
        const PictureFile read = ReadPictureFile(path("in.jpg"));
        EXPECT_EQ(read.picture.Width(), 20) << what << ": turned";
        // A JPEG's EXIF gains what a JPEG's must hold, and so is written anew; a PNG's stays where it was.
        for (const auto& [out, isWrittenAnew] : {std::pair{"out.png", false}, {"out.jpg", true}}) {
            SCOPED_TRACE(std::string(what) + ", " + out);
            WritePictureFile(path(out), read);
            const std::string block = ReadPictureFile(path(out)).carried.exif;
            const FoundEntries entries(block);
            for (const char directory : {'0', 'E'}) {
                std::vector<uint32_t> tags = entries.Tags(directory);
                EXPECT_TRUE(!isWrittenAnew || std::ranges::is_sorted(tags)) << directory << ": out of order";
                std::ranges::sort(tags);
                EXPECT_EQ(std::ranges::unique(tags).size(), 0u) << directory << ": a tag twice";
            }
            EXPECT_EQ(NumberOf(entries('0', 0x0112)), 1u);
            EXPECT_EQ(NumberOf(entries('E', 0xA002)), 20u);
            EXPECT_EQ(NumberOf(entries('E', 0xA003)), 30u);
            EXPECT_EQ(entries('E', 0x829A).values, Words({1, 125}));
            EXPECT_EQ(ReadCameraExif(block).orientation, 1);
        }
    }
}

// A maker note may point past the thumbnail to a larger preview of its own. Turned upright, the block goes without
// the thumbnail, and the preview stays where the note finds it.
TEST(CameraFiles, KeepTheMakerNotesValuesThatLieAfterTheThumbnail)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::string preview = "a preview of twenty-six b."s;
    const auto [stored, noteAt] =
        CompactCameraBlock({0x0112, kTiffShort, 1, Words({6}, 2)}, EncodeJpeg(Picture(12, 8, {1})), "", preview);
    const uint32_t previewAt = NumberAt(stored, 6 + noteAt + kMakerNotePreviewAt);
    ASSERT_EQ(stored.substr(6 + previewAt), preview);
    folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.exif = stored}));
    for (const char* out : {"out.png", "out.jpg"}) {
        SCOPED_TRACE(out);
        WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
        const std::string block = ReadPictureFile(path(out)).carried.exif;
        const FoundEntries entries(block);
        EXPECT_FALSE(entries.Has('1', 0x0201)) << "the sideways thumbnail";
        const FoundEntry& note = entries('E', kMakerNoteTag);
        ExpectMakerNoteFindsItsValues(block, note);
        const size_t previewAt = 6 + NumberAt(note.values, kMakerNotePreviewAt);
        EXPECT_EQ(previewAt < block.size() ? block.substr(previewAt, preview.size()) : "(cut off)", preview);
    }
}

// A value that lies past the end of the block, as damage leaves it, cannot be read; nor can it once the block is
// written, whatever is appended to it.
TEST(CameraFiles, KeepAValueThatLiesPastTheirExifUnread)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const auto blockOf = [](uint32_t focalLengthAt) {
        return "Exif\0\0"s + LaidOutTiff(
                                 {
                                     {0x010F, kTiffAscii, 8, "Corvane\0"s},
                                     {0x0112, kTiffShort, 1, Words({6}, 2)},
                                     {kExifPointerTag, kTiffLong, 1, ""},
                                 },
                                 {
                                     {0x829A, kTiffRational, 1, Words({1, 125})},
                                     {0x920A, kTiffRational, 1, Words({focalLengthAt})},
                                 });
    };
    // Six of its eight bytes past the end.
    const std::string stored = blockOf(static_cast<uint32_t>(blockOf(0).size() - 6 - 2));
    ASSERT_FALSE(ReadCameraExif(stored).properties.Find(kExif["FocalLength"]));
    folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.exif = stored}));
    for (const char* out : {"out.png", "out.jpg"}) {
        SCOPED_TRACE(out);
        WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
        const PictureFile written = ReadPictureFile(path(out));
        EXPECT_FALSE(written.exifProperties.Find(kExif["FocalLength"]));
        EXPECT_EQ(written.exifProperties.GetText(kExif["ExposureTime"]), "1/125");
        const FoundEntries entries(written.carried.exif);
        const FoundEntry& focalLength = entries('E', 0x920A);
        EXPECT_LT(focalLength.values.size(), 8u) << "the focal length reads as a value";
    }
}

// A directory that two pointers name is edited once: the EXIF directory's new dimensions are not written over by the
// stale copy of it that the GPS pointer would give.
TEST(CameraFiles, ADirectoryThatTwoPointersNameIsEditedOnce)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    std::string stored = "Exif\0\0"s + LaidOutTiff(
                                           {
                                               {0x010F, kTiffAscii, 8, "Corvane\0"s},
                                               {0x0112, kTiffShort, 1, Words({6}, 2)},
                                               {kExifPointerTag, kTiffLong, 1, ""},
                                               {0x8825, kTiffLong, 1, Words({0})},
                                           },
                                           {
                                               {0xA002, kTiffShort, 1, Words({30}, 2)},
                                               {0xA003, kTiffShort, 1, Words({20}, 2)},
                                           });
    constexpr size_t kGpsPointerAt = 6 + 8 + 2 + 3 * 12 + 8, kExifPointerAt = kGpsPointerAt - 12;
    stored.replace(kGpsPointerAt, 4, stored.substr(kExifPointerAt, 4));
    folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.exif = stored}));
    WritePictureFile(path("out.png"), ReadPictureFile(path("in.jpg")));
    const FoundEntries entries(ReadPictureFile(path("out.png")).carried.exif);
    EXPECT_EQ(NumberOf(entries('0', 0x0112)), 1u);
    EXPECT_EQ(NumberOf(entries('E', 0xA002)), 20u);
    EXPECT_EQ(NumberOf(entries('E', 0xA003)), 30u);
}

// A fax's lines lie closer than its dots along them, and a camera may say its resolution in sevenths. Stored on their
// side and turned upright, what was the resolution across is that down, in the EXIF, the JPEG's header and the PNG's
// pHYs alike, and the EXIF's fractions stay as they were written.
TEST(CameraFiles, TurnedAQuarterSwapTheirResolutionsAcrossAndDown)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const auto mainOf = [](uint32_t orientation, const std::string& across, const std::string& down) {
        return std::vector<TiffEntry>{
            {0x010F, kTiffAscii, 8, "Corvane\0"s},  {0x0112, kTiffShort, 1, Words({orientation}, 2)},
            {0x011A, kTiffRational, 1, across},     {0x011B, kTiffRational, 1, down},
            {0x0128, kTiffShort, 1, Words({2}, 2)}, {kExifPointerTag, kTiffLong, 1, ""}};
    };
    // Pixels a centimetre of the sensor, across and down.
    const std::vector<TiffEntry> focalPlane = {{0xA20E, kTiffRational, 1, Words({4000, 10})},
                                               {0xA20F, kTiffRational, 1, Words({3000, 10})},
                                               {0xA210, kTiffShort, 1, Words({3}, 2)}};
    const std::string fax[] = {Words({204, 1}), Words({98, 1})}, sevenths[] = {Words({1440, 7}), Words({720, 7})};
    const auto jpegOf = [&](uint32_t orientation, const std::string(&exif)[2], const Resolution& header) {
        return EncodeJpeg(Picture(30, 20, {1}),
                          {.resolution = header,
                           .exif = "Exif\0\0"s + LaidOutTiff(mainOf(orientation, exif[0], exif[1]), focalPlane)});
    };
    const struct {
        const char* what;
        const char* in;
        std::string file;
        const std::string (&exif)[2];
        std::string header;            // the JPEG's: its unit and its numbers across and down
        std::vector<std::string> pHYs; // pixels a metre, across and down, and the unit
    } cases[] = {
        {"a fax's JPEG",
         "in.jpg",
         jpegOf(6, fax, {204, 98}),
         fax,
         "\1"s + Words({98, 204}, 2),
         {Words({3858, 8031}) + "\1"}},
        {"a camera's sevenths",
         "in.jpg",
         jpegOf(8, sevenths, {206, 103}),
         sevenths,
         "\1"s + Words({103, 206}, 2),
         {Words({4055, 8110}) + "\1"}},
        {"a fax's TIFF",
         "in.tif",
         SmallTiff(mainOf(6, fax[0], fax[1]), focalPlane),
         fax,
         "\1"s + Words({98, 204}, 2),
         {Words({3858, 8031}) + "\1"}},
    };
    for (const auto& c : cases) {
        folder.Write(c.in, c.file);
        const PictureFile read = ReadPictureFile(path(c.in));
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + out);
            WritePictureFile(path(out), read);
            const FoundEntries entries(ReadPictureFile(path(out)).carried.exif);
            EXPECT_EQ(entries('0', 0x011A).values, c.exif[1]) << "across";
            EXPECT_EQ(entries('0', 0x011B).values, c.exif[0]) << "down";
            EXPECT_EQ(entries('E', 0xA20E).values, Words({3000, 10})) << "across the sensor";
            EXPECT_EQ(entries('E', 0xA20F).values, Words({4000, 10})) << "down the sensor";
            const std::string bytes = ReadBytes(path(out));
            if (std::string_view(out) == "out.png") {
                EXPECT_EQ(PngChunks(bytes, "pHYs"), c.pHYs);
                continue;
            }
            const std::vector<std::string> jfif = JpegSegments(bytes, 0xE0);
            ASSERT_EQ(jfif.size(), 1u);
            EXPECT_EQ(jfif[0].substr(7, 5), c.header);
        }
    }
}

// A camera may store its picture's size as a whole number of any kind. Turned upright, the block says the upright
// size, each number written over where it stands.
TEST(CameraFiles, TurnedSayTheirUprightSizeWhateverKindOfNumberHeldIt)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    for (const uint32_t format : {kTiffShort, kTiffLong, kTiffSShort, kTiffSLong}) {
        const auto number = [&](uint32_t value) { return Words({value}, FormatWidth(format)); };
        // With all else that a JPEG's EXIF holds, true of the picture, so that only its size is not.
        const std::string stored = "Exif\0\0"s + LaidOutTiff(
                                                     {
                                                         {0x010F, kTiffAscii, 8, "Corvane\0"s},
                                                         {0x0112, kTiffShort, 1, Words({6}, 2)},
                                                         {0x011A, kTiffRational, 1, Words({72, 1})},
                                                         {0x011B, kTiffRational, 1, Words({72, 1})},
                                                         {0x0128, kTiffShort, 1, Words({2}, 2)},
                                                         {0x0213, kTiffShort, 1, Words({1}, 2)},
                                                         {kExifPointerTag, kTiffLong, 1, ""},
                                                     },
                                                     {
                                                         {0x9000, kTiffUndefined, 4, "0232"},
                                                         {0x9101, kTiffUndefined, 4, "\1\0\0\0"s},
                                                         {0xA000, kTiffUndefined, 4, "0100"},
                                                         {0xA001, kTiffShort, 1, Words({1}, 2)},
                                                         {0xA002, format, 1, number(30)},
                                                         {0xA003, format, 1, number(20)},
                                                     });
        folder.Write("in.jpg", EncodeJpeg(Picture(30, 20, {1}), {.resolution = Resolution{72, 72}, .exif = stored}));
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(out) + ", format " + std::to_string(format));
            WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
            const FoundEntries entries(ReadPictureFile(path(out)).carried.exif);
            for (const auto& [tag, size] : {std::pair{0xA002u, 20u}, {0xA003u, 30u}}) {
                EXPECT_EQ(entries('E', tag).format, format) << tag;
                EXPECT_EQ(NumberOf(entries('E', tag)), size) << tag;
            }
        }
    }
}

// Some writers have the two resolutions share one fraction; made 300 by 150, each says its own.
TEST(CameraExif, ResolutionsThatShareTheirValuesAreWrittenApart)
{
    constexpr uint32_t kFractionAt = 8 + 2 + 4 * 12 + 4;
    const std::string block = HostileBlock({{0x010F, kTiffAscii, 4, "C1\0\0"s},
                                            {0x011A, kTiffRational, 1, Words({kFractionAt})},
                                            {0x011B, kTiffRational, 1, Words({kFractionAt})},
                                            {0x0128, kTiffShort, 1, Words({2}, 2)}}) +
                              Words({72, 1});
    const FoundEntries entries(WrittenExifBlock(block, 3, 2, Resolution{300, 150}));
    EXPECT_EQ(entries('0', 0x011A).values, Words({300, 1}));
    EXPECT_EQ(entries('0', 0x011B).values, Words({150, 1}));
    EXPECT_EQ(entries('0', 0x010F).values, "C1\0\0"s);
}

// Damaged anywhere, a camera's block with a maker note and a thumbnail is edited without reading outside itself, and
// what goes into a JPEG fits its segment.
TEST(CameraExif, DamagedBlocksAreEditedWithinThemselves)
{
    const std::string good =
        CompactCameraBlock({0x0112, kTiffShort, 1, Words({6}, 2)}, EncodeJpeg(Picture(12, 8, {1}))).bytes;
    ForEachDamagedCopy(good, [](const std::string& block) {
        UprightExifBlock(block);
        EXPECT_LE(FittedExifBlock(WrittenExifBlock(block, 3, 2, Resolution{300, 300}, JpegColours{})).size(),
                  size_t{0xFFFF - 2});
    });
}

// A PNG's EXIF may be longer than a JPEG's segment can hold. A JPEG gets it without its thumbnail, and then without its
// largest entries, where that is what it takes; what names the camera and the lens stays, and so does what says that
// its colours are of the wide RGB space.
TEST(CarriedMetadata, ExifTooLongForAJpegLosesItsThumbnailAndThenItsLargestEntries)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry upright = {0x0112, kTiffShort, 1, Words({1}, 2)};
    const std::string picture = EncodeJpeg(Picture(12, 8, {1}));
    const struct {
        const char* what;
        CompactBlock block;
        bool keepsTheMakerNote;
    } cases[] = {
        {"a large thumbnail", CompactCameraBlock(upright, picture + std::string(70'000, '\xAA'), "", "", true), true},
        {"a large comment", CompactCameraBlock(upright, picture, "ASCII\0\0\0"s + std::string(70'000, 'c'), "", true),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.block.bytes.size(), 0xFFFFu);
        folder.Write("in.png", EncodePng({.picture = Picture(64, 48, {1}), .carried = {.exif = c.block.bytes}}));
        WritePictureFile(path("out.jpg"), ReadPictureFile(path("in.png")));
        const std::vector<std::string> segments = JpegSegments(ReadBytes(path("out.jpg")), 0xE1);
        ASSERT_EQ(segments.size(), 1u);
        const FoundEntries entries(segments[0]);
        for (const auto& [tag, values] : {std::pair{0x010Fu, "Corvane\0"s}, {0x0110u, "C1\0"s}})
            EXPECT_EQ(entries('0', tag).values, values) << tag;
        EXPECT_EQ(entries('E', 0xA434).values, "24-50mm f/4\0"s);
        EXPECT_EQ(entries('E', 0x829A).values, Words({1, 125}));
        EXPECT_FALSE(entries.Has('1', 0x0201)) << "the thumbnail";
        EXPECT_FALSE(entries.Has('E', 0x9286)) << "the comment";
        EXPECT_EQ(entries('I', 0x0001).values, "R03\0"s) << "the wide RGB space";
        if (c.keepsTheMakerNote) {
            EXPECT_EQ(entries('E', kMakerNoteTag).at, c.block.makerNoteAt);
            ExpectMakerNoteFindsItsValues(segments[0], entries('E', kMakerNoteTag));
        }
    }
}

// A camera's JPEG whose EXIF nearly fills its segment, and which lacks some of what a JPEG's must hold, has to shrink
// once it gains that. It goes without its thumbnail and what lies after it, a preview that only the maker note points
// to among them, before it goes without any of the note's values; it keeps what says that its colours are of the wide
// RGB space.
TEST(CarriedMetadata, ExifNearTheSegmentsLimitLosesWhatFollowsTheThumbnailBeforeItsMakerNote)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry upright = {0x0112, kTiffShort, 1, Words({1}, 2)};
    const std::string thumbnail = EncodeJpeg(Picture(12, 8, {1})) + std::string(2'000, '\xAA');
    const auto blockOf = [&](size_t commentSize) {
        return CompactCameraBlock(upright, thumbnail, "ASCII\0\0\0"s + std::string(commentSize, 'c'),
                                  "a preview of twenty-six b.", true);
    };
    // Some hundred bytes short of the segment's limit.
    constexpr size_t kLargest = 0xFFFF - 2;
    const size_t commentSize = kLargest - 100 - blockOf(0).bytes.size();
    const CompactBlock block = blockOf(commentSize);
    ASSERT_LE(block.bytes.size(), kLargest);
    folder.Write("in.jpg", EncodeJpeg(Picture(64, 48, {1}), {.exif = block.bytes}));
    WritePictureFile(path("out.jpg"), ReadPictureFile(path("in.jpg")));
    const std::vector<std::string> segments = JpegSegments(ReadBytes(path("out.jpg")), 0xE1);
    ASSERT_EQ(segments.size(), 1u);
    const FoundEntries entries(segments[0]);
    EXPECT_EQ(entries('E', 0xA000).values, "0100") << "gained";
    EXPECT_FALSE(entries.Has('1', 0x0201)) << "the thumbnail";
    EXPECT_EQ(entries('E', 0x9286).values.size(), 8 + commentSize) << "the comment";
    EXPECT_EQ(entries('I', 0x0001).values, "R03\0"s) << "the wide RGB space";
    ASSERT_EQ(entries('E', kMakerNoteTag).at, block.makerNoteAt);
    ExpectMakerNoteFindsItsValues(segments[0], entries('E', kMakerNoteTag));
}

// A writer spreads an EXIF block too long for one segment over several, each after the first going on from where the
// one before it ended. The block is read whole: a PNG gets all of it, and a JPEG what its segment holds, as the block
// shrinks for it, with nothing that points outside it.
TEST(CarriedMetadata, ExifSpreadOverSegmentsIsReadWhole)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::string comment = "ASCII\0\0\0"s + std::string(85'000, 'c');
    const CompactBlock block =
        CompactCameraBlock({0x0112, kTiffShort, 1, Words({1}, 2)}, EncodeJpeg(Picture(12, 8, {1})), comment, "", true);
    constexpr size_t kFull = 0xFFFF - 2;
    ASSERT_GT(block.bytes.size(), kFull);
    const auto segment = [](const std::string& payload) {
        return "\xFF\xE1"s + Words({uint32_t(payload.size() + 2)}, 2) + payload;
    };
    std::string jpeg = EncodeJpeg(Picture(64, 48, {1}));
    jpeg.insert(2, segment(block.bytes.substr(0, kFull)) + segment("Exif\0\0"s + block.bytes.substr(kFull)));
    folder.Write("in.jpg", jpeg);
    const PictureFile read = ReadPictureFile(path("in.jpg"));

    WritePictureFile(path("out.png"), read);
    const std::vector<std::string> chunks = PngChunks(ReadBytes(path("out.png")), "eXIf");
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(FoundEntries("Exif\0\0"s + chunks[0])('E', 0x9286).values, comment);

    WritePictureFile(path("out.jpg"), read);
    const std::vector<std::string> segments = JpegSegments(ReadBytes(path("out.jpg")), 0xE1);
    ASSERT_EQ(segments.size(), 1u);
    const FoundEntries entries(segments[0]);
    EXPECT_THAT(entries.Outside(), testing::IsEmpty());
    EXPECT_EQ(entries('0', 0x010F).values, "Corvane\0"s);
    EXPECT_EQ(entries('E', 0xA434).values, "24-50mm f/4\0"s);
    EXPECT_EQ(entries('I', 0x0001).values, "R03\0"s) << "the wide RGB space";
    EXPECT_FALSE(entries.Has('E', 0x9286)) << "the comment, which no segment holds";
}

// A block cut short, as where the segments after the first are lost, points past its end. What it points to there is
// left out of what is written, so that nothing points outside the block: the values, the interoperability directory,
// and the thumbnail's.
TEST(CarriedMetadata, ExifCutShortIsWrittenWithNothingPointingOutsideIt)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry upright = {0x0112, kTiffShort, 1, Words({1}, 2)};
    const std::string thumbnail = EncodeJpeg(Picture(12, 8, {1}));
    const CompactBlock large =
        CompactCameraBlock(upright, thumbnail, "ASCII\0\0\0"s + std::string(85'000, 'c'), "", true);
    const CompactBlock small = CompactCameraBlock(upright, thumbnail, "", "", true);
    const std::pair<const char*, std::string> cases[] = {
        {"at its segment's end", large.bytes.substr(0, 0xFFFF - 2)},
        {"after its maker note", small.bytes.substr(0, 6 + small.makerNoteAt + MakerNote(0).size())},
    };
    for (const auto& [what, block] : cases) {
        folder.Write("in.jpg", EncodeJpeg(Picture(64, 48, {1}), {.exif = block}));
        ASSERT_THAT(FoundEntries(block).Outside(), testing::Not(testing::IsEmpty())) << what;
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(what) + ", " + out);
            WritePictureFile(path(out), ReadPictureFile(path("in.jpg")));
            const FoundEntries entries(ReadPictureFile(path(out)).carried.exif);
            EXPECT_THAT(entries.Outside(), testing::IsEmpty());
            // Nor does a pointer that led past the end lead to what was appended since.
            EXPECT_FALSE(entries.Has('E', kInteroperabilityPointerTag));
            EXPECT_THAT(entries.Tags('1'), testing::IsEmpty()) << "the thumbnail's directory";
            EXPECT_EQ(entries('0', 0x010F).values, "Corvane\0"s);
        }
    }
}

// Of entries that each fit a JPEG's segment but not all together, the largest goes first.
TEST(CarriedMetadata, ExifOfLargeEntriesTooLongForAJpegLosesTheLargest)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const std::string description(30'000, 'd'), artist(40'000, 'a');
    const std::string stored = "Exif\0\0"s + LaidOutTiff(
                                                 {
                                                     {0x010E, kTiffAscii, uint32_t(description.size()), description},
                                                     {0x010F, kTiffAscii, 8, "Corvane\0"s},
                                                     {0x013B, kTiffAscii, uint32_t(artist.size()), artist},
                                                     {kExifPointerTag, kTiffLong, 1, ""},
                                                 },
                                                 {{0x829A, kTiffRational, 1, Words({1, 125})}});
    folder.Write("in.png", EncodePng({.picture = Picture(64, 48, {1}), .carried = {.exif = stored}}));
    WritePictureFile(path("out.jpg"), ReadPictureFile(path("in.png")));
    const std::vector<std::string> segments = JpegSegments(ReadBytes(path("out.jpg")), 0xE1);
    ASSERT_EQ(segments.size(), 1u);
    const FoundEntries entries(segments[0]);
    EXPECT_EQ(entries('0', 0x010F).values, "Corvane\0"s);
    EXPECT_EQ(entries('0', 0x010E).values, description);
    EXPECT_FALSE(entries.Has('0', 0x013B));
    EXPECT_EQ(entries('E', 0x829A).values, Words({1, 125}));
}

// A resolution that the block already says truly of the picture stays as it is, while the block is edited to turn it:
// to the hundredth of the number that the host read, or rounded as a JPEG's header holds it. One that is not true is
// written so that it reads back as the host's number.
TEST(CarriedMetadata, ATrueResolutionStaysAsTheBlockSaysIt)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const auto blockOf = [](uint32_t numerator, uint32_t denominator) {
        return "Exif\0\0"s + LaidOutTiff(
                                 {
                                     {0x010F, kTiffAscii, 8, "Corvane\0"s},
                                     {0x0112, kTiffShort, 1, Words({6}, 2)},
                                     {0x011A, kTiffRational, 1, Words({numerator, denominator})},
                                     {0x011B, kTiffRational, 1, Words({numerator, denominator})},
                                     {0x0128, kTiffShort, 1, Words({2}, 2)},
                                     {kExifPointerTag, kTiffLong, 1, ""},
                                 },
                                 {{0xA002, kTiffShort, 1, Words({30}, 2)}, {0xA003, kTiffShort, 1, Words({20}, 2)}});
    };
    const Picture stored(30, 20, {1});
    // Pixels a metre that are no whole number an inch.
    const double pngResolution = 5670 * 0.0254;
    const struct {
        const char* what;
        std::string file; // a JPEG's or a PNG's
        std::optional<std::string> kept;
    } cases[] = {
        {"1440/7 under a header's 206",
         EncodeJpeg(stored, {.resolution = Resolution{206, 206}, .exif = blockOf(1440, 7)}), Words({1440, 7})},
        {"143993/1000 under no header's", EncodeJpeg(stored, {.exif = blockOf(143993, 1000)}), Words({143993, 1000})},
        {"72 under a PNG's 144.018",
         EncodePng({.picture = stored,
                    .carried = {.resolution = Resolution{pngResolution, pngResolution}, .exif = blockOf(72, 1)}}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const bool isPng = c.file.starts_with("\x89PNG");
        const std::filesystem::path in = path(isPng ? "in.png" : "in.jpg");
        folder.Write(isPng ? "in.png" : "in.jpg", c.file);
        const PictureFile read = ReadPictureFile(in);
        ASSERT_TRUE(read.carried.resolution) << c.what;
        for (const char* out : {"out.png", "out.jpg"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + out);
            WritePictureFile(path(out), read);
            const FoundEntries entries(ReadPictureFile(path(out)).carried.exif);
            for (const uint32_t tag : {0x011Au, 0x011Bu}) {
                const std::string& values = entries('0', tag).values;
                ASSERT_EQ(values.size(), 8u);
                if (c.kept)
                    EXPECT_EQ(values, *c.kept);
                else
                    EXPECT_EQ(double(NumberAt(values, 0)) / NumberAt(values, 4), read.carried.resolution->across)
                        << NumberAt(values, 0) << "/" << NumberAt(values, 4);
            }
        }
    }
}

// Whatever a JPEG's EXIF came from, it says what EXIF asks of a JPEG's, true of the JPEG: its resolution, how its
// samples are positioned and coded, the versions followed, its colours' space and its size. A PNG's says no more than
// its camera did.
TEST(CarriedMetadata, AJpegsExifHoldsWhatEveryJpegsMust)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry make = {0x010F, kTiffAscii, 8, "Corvane\0"s};
    const std::vector<TiffEntry> exposure = {{0x829A, kTiffRational, 1, Words({1, 125})}};
    const std::vector<TiffEntry> at300 = {make,
                                          {0x011A, kTiffRational, 1, Words({300, 1})},
                                          {0x011B, kTiffRational, 1, Words({300, 1})},
                                          {0x0128, kTiffShort, 1, Words({2}, 2)}};
    const struct {
        const char* what;
        std::string tiff;
        std::string resolution; // across, down, and the unit
    } cases[] = {
        {"300 an inch", SmallTiff(at300, exposure), Words({300, 1, 300, 1}) + Words({2}, 2)},
        {"no resolution", SmallTiff({make}, exposure), Words({1, 1, 1, 1}) + Words({1}, 2)},
        {"no EXIF directory", SmallTiff(at300), Words({300, 1, 300, 1}) + Words({2}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("in.tif", c.tiff);
        WritePictureFile(path("out.jpg"), ReadPictureFile(path("in.tif")));
        const std::vector<std::string> segments = JpegSegments(ReadBytes(path("out.jpg")), 0xE1);
        ASSERT_EQ(segments.size(), 1u);
        const FoundEntries entries(segments[0]);
        EXPECT_EQ(entries('0', 0x011A).values + entries('0', 0x011B).values + entries('0', 0x0128).values,
                  c.resolution);
        const std::pair<std::pair<char, uint32_t>, std::string> required[] = {
            {{'0', 0x0213}, Words({1}, 2)}, // centred
            {{'E', 0x9000}, "0232"},        // the version of EXIF
            {{'E', 0x9101}, "\1\0\0\0"s},   // luma alone
            {{'E', 0xA000}, "0100"},        // the version of Flashpix
            {{'E', 0xA001}, Words({1}, 2)}, // sRGB, since no profile says otherwise
            {{'E', 0xA002}, Words({1}, 2)}, {{'E', 0xA003}, Words({1}, 2)},
        };
        for (const auto& [where, values] : required)
            EXPECT_EQ(entries(where.first, where.second).values, values)
                << where.first << " " << std::hex << where.second;
        EXPECT_EQ(entries('0', 0x010F).values, "Corvane\0"s);

        WritePictureFile(path("out.png"), ReadPictureFile(path("in.tif")));
        const std::vector<std::string> chunks = PngChunks(ReadBytes(path("out.png")), "eXIf");
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_FALSE(FoundEntries("Exif\0\0"s + chunks[0]).Has('0', 0x0213));
    }
}

// A PNG without pHYs may say its resolution in its EXIF alone. A JPEG written of it says that one resolution in its
// header and its EXIF alike; one whose EXIF says none says square pixels and no unit in both.
TEST(CarriedMetadata, AJpegsHeaderSaysTheResolutionThatAPngSaidInItsExifAlone)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    const TiffEntry make = {0x010F, kTiffAscii, 8, "Corvane\0"s};
    const auto resolution = [](uint32_t across, uint32_t down, uint32_t unit) {
        return std::vector<TiffEntry>{{0x011A, kTiffRational, 1, Words({across, 1})},
                                      {0x011B, kTiffRational, 1, Words({down, 1})},
                                      {0x0128, kTiffShort, 1, Words({unit}, 2)}};
    };
    const struct {
        const char* what;
        std::vector<TiffEntry> main;
        std::string header; // its unit, and its numbers across and down
        std::string exif;   // across, down, and the unit
    } cases[] = {
        {"300 by 150 an inch", resolution(300, 150, 2), "\1"s + Words({300, 150}, 2),
         Words({300, 1, 150, 1}) + Words({2}, 2)},
        {"118 by 59 a centimetre", resolution(118, 59, 3), "\2"s + Words({118, 59}, 2),
         Words({118, 1, 59, 1}) + Words({3}, 2)},
        {"twice as wide, no unit", resolution(2, 1, 1), "\0"s + Words({2, 1}, 2), Words({2, 1, 1, 1}) + Words({1}, 2)},
        {"none", {}, "\0"s + Words({1, 1}, 2), Words({1, 1, 1, 1}) + Words({1}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TiffEntry> main = c.main;
        main.insert(main.begin(), make);
        const std::string exif = LaidOutTiff(main, {});
        folder.Write("in.png", EncodePng({.picture = Picture(30, 20, {1}), .carried = {.exif = "Exif\0\0"s + exif}}));
        ASSERT_FALSE(ReadPictureFile(path("in.png")).carried.resolution) << "a pHYs";
        WritePictureFile(path("out.jpg"), ReadPictureFile(path("in.png")));
        const std::string bytes = ReadBytes(path("out.jpg"));
        const std::vector<std::string> jfif = JpegSegments(bytes, 0xE0);
        ASSERT_EQ(jfif.size(), 1u);
        EXPECT_EQ(jfif[0].substr(7, 5), c.header);
        const FoundEntries entries(ExifBlockOf(bytes));
        EXPECT_EQ(entries('0', 0x011A).values + entries('0', 0x011B).values + entries('0', 0x0128).values, c.exif);
    }
}

TEST(CameraFiles, AreWrittenUpright)
{
    const TemporaryFolder folder;
    const std::filesystem::path copy = folder.PathOf("copy.jpg").ToStdWString();
    const PictureFile turned = ReadPhoto("portrait-6.jpg");
    WritePictureFile(copy, turned);
    const PictureFile again = ReadPictureFile(copy);
    EXPECT_EQ(again.picture.Width(), turned.picture.Width());
    EXPECT_EQ(again.picture.Height(), turned.picture.Height());
    EXPECT_EQ(ReadCameraExif(ExifBlockOf(ReadBytes(copy))).orientation, 1);
    EXPECT_EQ(again.exifProperties.GetText(kExifAux["Lens"]), "24-50mm f/4");
}

// A PNG's EXIF is its camera's as a JPEG's is, so the PNG that the host writes of a camera's JPEG names the camera and
// lens again. A PNG is opened as it is stored, whatever its orientation says.
TEST(CameraFiles, AsPngGiveTheirExifAndAreOpenedAsStored)
{
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return std::filesystem::path(folder.PathOf(name).ToStdWString()); };
    WritePictureFile(path("copy.png"), ReadPhoto("portrait-6.jpg"));
    EXPECT_EQ(ReadPictureFile(path("copy.png")).exifProperties.GetText(kExifAux["Lens"]), "24-50mm f/4");

    ExifBlock block;
    block.Add(EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, "Corvane\0"s);
    block.Add(EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, Words({6}, 2));
    folder.Write("turned.png", EncodePng({.picture = Numbered(3, 2), .carried = {.exif = block.Saved()}}));
    const PictureFile turned = ReadPictureFile(path("turned.png"));
    EXPECT_EQ(Rows(turned.picture), Rows(Numbered(3, 2)));
    EXPECT_EQ(turned.exifProperties.GetText(kTiff["Make"]), "Corvane");
    EXPECT_EQ(ReadCameraExif(turned.carried.exif).orientation, 6);
}

TEST(DocumentMetadata, TakesThePacketsPropertiesAndTheExifsForTheRest)
{
    Xmp::Node exif;
    exif.SetText(kTiff["Make"], "Corvane");
    exif.SetText(kExif["FocalLength"], "50/1");
    const std::string packet = R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
        <rdf:Description xmlns:e="http://elsewhere.example/exif/1.0/" e:FocalLength="24/1"/></rdf:RDF>)";

    const Xmp::Node both = Xmp::Parse(FillFromExif(packet, exif));
    EXPECT_EQ(both.GetText(kExif["FocalLength"]), "24/1");
    EXPECT_EQ(both.GetText(kTiff["Make"]), "Corvane");
    for (const std::string damaged : {"", "<rdf:RDF"}) {
        const Xmp::Node alone = Xmp::Parse(FillFromExif(damaged, exif));
        EXPECT_EQ(alone.GetText(kExif["FocalLength"]), "50/1") << damaged;
    }
    EXPECT_EQ(FillFromExif("<rdf:RDF", Xmp::Node()), "<rdf:RDF");
}

// Whatever the EXIF holds, the file opens with what could be read of it, or is named as damaged.
TEST(CameraFiles, WithDamagedExifOpenWithoutItOrAreRefused)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.PathOf("photo.jpg").ToStdWString();
    const std::string jpeg = ReadBytes(PhotoFile("portrait-6.jpg"));
    const std::string good = ExifBlockOf(jpeg);
    const size_t segment = jpeg.find(good) - 4;
    int opened = 0, copies = 0;
    ForEachDamagedCopy(good, [&](const std::string& block) {
        const CameraExif exif = ReadCameraExif(block);
        EXPECT_NO_THROW(FillFromExif("", exif.properties));
        UprightExifBlock(block);
        WrittenExifBlock(block, 3, 2, Resolution{300, 300});
        FittedExifBlock(WrittenExifBlock(block, 3, 2, std::nullopt, JpegColours{}));
        // Decoding the whole picture each time would take too long for every cut.
        if (++copies % 7 != 0 || block.size() + 2 > UINT16_MAX)
            return;
        const std::string length = {char((block.size() + 2) >> 8), char(block.size() + 2)};
        folder.Write("photo.jpg",
                     jpeg.substr(0, segment) + "\xFF\xE1"s + length + block + jpeg.substr(segment + 4 + good.size()));
        try {
            const PictureFile contents = ReadPictureFile(file);
            EXPECT_EQ(contents.picture.Width() * contents.picture.Height(), 200 * 133);
            ++opened;
        } catch (const BadInput&) {
        }
    });
    EXPECT_GT(opened, 0);
}

// The same for a TIFF's directories, each damaged where it lies: the header and the EXIF directory ahead of the
// pixels, and the first directory after them.
TEST(CameraFiles, WithDamagedTiffDirectoriesOpenWithoutThemOrAreRefused)
{
    constexpr size_t kAheadOfPixels = 700; // as the tools that wrote it laid the file out
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.PathOf("photo.tif").ToStdWString();
    const std::string tiff = ReadBytes(PhotoFile("portrait-6.tif"));
    uint32_t firstDirectory = 0;
    std::memcpy(&firstDirectory, tiff.data() + 4, sizeof firstDirectory); // little-endian, as is this machine
    ASSERT_EQ(ReadTiffExif(tiff).properties.GetText(kTiff["Make"]), "Corvane");
    ASSERT_GT(firstDirectory, size_t{UINT16_MAX});

    const std::pair<size_t, size_t> stretches[] = {{0, kAheadOfPixels}, {firstDirectory, tiff.size()}};
    int opened = 0, copies = 0;
    for (const auto& [from, to] : stretches) {
        ForEachDamagedCopy(std::string_view(tiff).substr(from, to - from), [&](const std::string& stretch) {
            const std::string damaged = tiff.substr(0, from) + stretch + tiff.substr(to);
            const CameraExif exif = ReadTiffExif(damaged);
            EXPECT_THAT(exif.orientation, testing::AllOf(testing::Ge(1), testing::Le(8)));
            ReadTiffMetadata(damaged);
            EXPECT_NO_THROW(FillFromExif("", exif.properties));
            // Decoding the whole picture each time would take too long for every cut.
            if (++copies % 13 != 0)
                return;
            folder.Write("photo.tif", damaged);
            // The first directory also says how large the picture is, which damage may change.
            try {
                const PictureFile contents = ReadPictureFile(file);
                EXPECT_GT(contents.picture.Width() * contents.picture.Height(), 0);
                ++opened;
            } catch (const BadInput&) {
            }
        });
    }
    EXPECT_GT(opened, 0);
}

} // namespace
