/*
 * Checks how entries of the lens list get their names and in which order they are shown. Entries
 * are built from search results of the profile service, which hold plain character pointers, so
 * the strings behind them have to stay alive while an entry is built. There are two orders: one
 * ranks entries by how well they suit a given image, the other sorts them by their own content
 * alone.
 */
#include "correction/profiles/LensRepresent.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

// Takes the strings by value because the search entry wants pointers to writable characters; they
// stay good until this function returns.
TLensRepresent Entry(std::string make, std::string lens, std::string camera, bool local, double cropFactor)
{
    Tavenir::ProfileSearchEntry result{};
    result.make = make.data();
    result.lensDisplayName = lens.data();
    result.cameraDisplayName = camera.data();
    result.local = local;
    result.cropFactor = cropFactor;
    return TLensRepresent(result);
}

TEST(LensRepresent, IsNamedByItsFileOrByTheService)
{
    const TemporaryFolder folder;
    const Orvalo::CFile file = folder.Write(L"Caf\u00E9.qvp", "");
    std::wstring path = file.GetNativePath();
    char onlineName[] = "wide-angle";
    Tavenir::ProfileSearchEntry result{};
    result.path = path.data();
    result.name = onlineName;

    EXPECT_EQ(TLensRepresent(result).GetName(), "wide-angle");
    // From here on the entry counts as local and is named by its file. Once the file is deleted
    // the name is empty and does not fall back to the online one.
    result.local = 2;
    EXPECT_EQ(TLensRepresent(result).GetName(), file.GetPath().GetUtf8Bytes());
    file.Delete();
    EXPECT_EQ(TLensRepresent(result).GetName(), "");
}

TEST(LensRepresent, ShowsFirstWhatSuitsTheImageBest)
{
    // This constructor takes the camera before the lens, the reverse of Entry. Among otherwise
    // equal entries the crop factors rank 1.5, 1.3, 1.0, 1.6: a profile from a sensor smaller than
    // the image's comes last, although 1.6 is the nearest number.
    const TLensRepresent image("Corvane", "C1", "Zoom", 1.5f);
    const TLensRepresent bestFirst[] = {
        Entry("Corvane", "Zoom", "C1", true, 1.5),  Entry("Corvane", "Zoom", "C1", true, 1.3),
        Entry("Corvane", "Zoom", "C1", true, 1.0),  Entry("Corvane", "Zoom", "C1", true, 1.6),
        Entry("Corvane", "Zoom", "C1", false, 1.5), Entry("Corvane", "Zoom", "C2", true, 1.5),
        Entry("Corvane", "Prime", "C1", true, 1.5), Entry("Another", "Zoom", "C1", true, 1.5),
    };
    // Compares all pairs in both directions, each entry with itself included, so the order must be
    // strict and consistent and not merely right between neighbours.
    for (const TLensRepresent& a : bestFirst) {
        for (const TLensRepresent& b : bestFirst)
            EXPECT_EQ(TLensRepresent::IsBeforeForImage(a, b, &image), &a < &b) << &a - bestFirst << &b - bestFirst;
    }
}

TEST(LensRepresent, OrdersByTextsThenRatingThenSensor)
{
    const TLensRepresent plain = Entry("Corvane", "Zoom", "C1", true, 1.5);
    TLensRepresent smaller = Entry("Corvane", "Zoom", "C1", true, 1.6);
    EXPECT_TRUE(LensEntryLess()(plain, smaller));
    // The rating outweighs the crop factor but not the texts: "Cor" still sorts before "Corvane"
    // without any rating.
    smaller.SetRating(3);
    EXPECT_TRUE(LensEntryLess()(smaller, plain));
    EXPECT_TRUE(LensEntryLess()(Entry("Cor", "Zoom", "C1", true, 2), smaller));
    // An entry must not come before itself, which the standard's sorting and ordered containers
    // require.
    EXPECT_FALSE(LensEntryLess()(plain, plain));
}

} // namespace
} // namespace Project
