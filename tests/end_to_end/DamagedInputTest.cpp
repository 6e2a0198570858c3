// Silent runs whose descriptor, profile or metadata carries what no dialog would ever give. Each ends in a result
// or in a reported failure, and never in a trap or a crash; the fixture checks every run for leaks.
#include "end_to_end/fixture/FilterTest.h"
#include "standin/BadInput.h"
#include "standin/files/DocumentMetadata.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "support/Damage.h"

#include <limits>

namespace Testing {
namespace {

using namespace Tavenir;

class DamagedInput : public FilterTest {
protected:
    void ExpectAResultOrAReport(const Picture& picture)
    {
        const Outcome outcome = Filter(picture);
        if (outcome.IsAccepted())
            EXPECT_TRUE(outcome.descriptor);
        else
            EXPECT_EQ(outcome.result, kFailed);
    }

    const Picture mPicture = Waves(40, 30);
};

TEST_F(DamagedInput, AnyNumberInTheDescriptorEndsInAResult)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double reals[] = {NAN, kInfinity, -kInfinity, 1e300, -1e300, 3.5e38, -3.5e38, 1e-310, 2147483648.0};
    const int32_t integers[] = {INT32_MIN, INT32_MAX, -1, 5};
    const char* const realKeys[] = {"LnFo", "LnIa", "LnI0", "LnI1", "LnI2", "LnI3", "LnRa",
                                    "LnVp", "LnHp", "LnSi", "LnSb", "LnRc", "LnGm", "LnBy"};
    const char* const integerKeys[] = {"LnFt", "LnSt", "LnNa", "LnIh", "LnIv"};
    Choose({{{.k1 = -0.2}, Fringes{.red = {.scale = 1.01}}, LensModel{.k1 = -0.5}}});
    const StandIn::Descriptor chosen = *mOptions.descriptor;

    const auto run = [&](const char* key, StandIn::Descriptor::Value value) {
        SCOPED_TRACE(key);
        mOptions.descriptor = chosen;
        Set({"LnAs=1", "LnAv=1", "LnAc=1", "LnRa=1"});
        mOptions.descriptor->Put(Code(key), std::move(value));
        ExpectAResultOrAReport(mPicture);
    };
    for (const char* key : realKeys) {
        for (const double real : reals)
            run(key, real);
    }
    for (const char* key : integerKeys) {
        for (const int32_t integer : integers)
            run(key, integer);
    }
    for (const double component : {double(NAN), kInfinity, -1e300})
        run("LnIs", StandIn::Descriptor{.entries = {{Code("Rd  "), component}, {Code("Bl  "), component}}});
}

// The descriptor names a profile file, which may be anything at all: a device, a folder, or no path.
TEST_F(DamagedInput, AnyProfilePathEndsInAResult)
{
    const std::string paths[] = {"CON",
                                 "NUL",
                                 "COM1",
                                 "\\\\.\\pipe\\none",
                                 "\\\\?\\C:\\",
                                 PathOf("profiles").string(),
                                 "C:" + std::string(40000, 'a') + ".qvp",
                                 std::string("a\0b.qvp", 7),
                                 "\xFF\xFE.qvp"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path.substr(0, 40));
        mOptions.descriptor.emplace();
        Set({"LnRa=1"});
        mOptions.descriptor->Put(Code("LnPp"), path);
        ExpectAResultOrAReport(mPicture);
    }
}

TEST_F(DamagedInput, ADamagedProfileEndsInAResult)
{
    const Shot lens = {{.k1 = -0.2, .p1 = 0.01}, Fringes{.red = {.scale = 1.01}}, LensModel{.k1 = -0.5}};
    const std::string good = ProfileText({lens, {{.k1 = 0.1}, std::nullopt, std::nullopt, false, 70}});
    Choose({lens});
    mOptions.xmpPacket = MetadataText(35);
    const std::vector<std::string_view> words = {"nan", "inf", "-inf", "1e999", "-1e39", "0", "-0", "1e-320"};
    int runs = 0;
    ForEachDamagedCopy(good, words, [&](const std::string& bytes) {
        // Cut copies are the reader's business, and its own tests cover them; mutated ones reach the pipeline.
        if (bytes.size() < good.size() - 40 || ++runs % 3 != 0)
            return;
        mFolder.Write("profiles/a.qvp", bytes);
        ExpectAResultOrAReport(mPicture);
    });
}

// A camera's file whose EXIF is damaged opens with what could be read of it, or is refused as the program would refuse
// it; what opens reaches the filter with the metadata made of it, as the program hands it over.
TEST_F(DamagedInput, DamagedExifEndsInAResultOrARefusal)
{
    Install({{{.k1 = -0.2}, std::nullopt, LensModel{.k1 = -0.5}}},
            {.make = "Corvane", .model = "Corvane C1", .lens = "24-50mm f/4"});
    const std::string jpeg = StandIn::ReadBytes(PhotoFile("landscape.jpg"));
    const size_t segment = jpeg.find("\xFF\xE1");
    const size_t length = static_cast<uint8_t>(jpeg[segment + 2]) << 8 | static_cast<uint8_t>(jpeg[segment + 3]);
    const std::string good = jpeg.substr(segment + 4, length - 2);
    int runs = 0;
    ForEachDamagedCopy(good, [&](const std::string& block) {
        if (block.size() < good.size() - 40 || ++runs % 3 != 0)
            return;
        const char size[] = {static_cast<char>((block.size() + 2) >> 8), static_cast<char>(block.size() + 2)};
        mFolder.Write("photo.jpg", jpeg.substr(0, segment) + "\xFF\xE1" + std::string(size, 2) + block +
                                       jpeg.substr(segment + 2 + length));
        try {
            const StandIn::PictureFile file = StandIn::ReadPictureFile(PathOf("photo.jpg"));
            mOptions.xmpPacket = StandIn::FillFromExif("", file.exifProperties);
            ExpectAResultOrAReport(file.picture);
        } catch (const StandIn::BadInput&) {
        }
    });
}

} // namespace
} // namespace Testing
