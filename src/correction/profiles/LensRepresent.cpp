/*
 * Copies a search result into strings of its own and defines two orders for such entries. The
 * first, over texts, rating and crop factor, lets a sorted set drop duplicates; the second ranks
 * entries by what speaks against them for one image. Null texts become empty strings, so the
 * comparisons never meet a null pointer.
 */
#include "correction/profiles/LensRepresent.h"

#include "runtime/io/File.h"

#include <cmath>
#include <tuple>

using namespace Orvalo;

namespace Project {
namespace {

std::string TextOf(const char* text)
{
    return text ? text : "";
}

std::string PathOfExistingFile(const wchar_t* path)
{
    const std::optional<CFile> file = path ? ResolveFilePath(path) : std::nullopt;
    return file ? std::string(file->GetPath().GetUtf8Bytes()) : "";
}

// The server chooses this number, and a NaN would leave the orders below unfit for sorting.
float CropFactorOf(const Tavenir::ProfileSearchEntry& result)
{
    return std::isnan(result.cropFactor) ? 0 : static_cast<float>(result.cropFactor);
}

} // namespace

TLensRepresent::TLensRepresent(const Tavenir::ProfileSearchEntry& result)
    : mName(result.local ? PathOfExistingFile(result.path) : TextOf(result.name)),
      mMake(TextOf(result.make)),
      mModel(TextOf(result.model)),
      mLens(TextOf(result.lens)),
      mCameraDisplayName(TextOf(result.cameraDisplayName)),
      mLensDisplayName(TextOf(result.lensDisplayName)),
      mRaw(result.raw != 0),
      mSuitsCamera(result.alert != 0),
      mLocal(result.local != 0),
      mCropFactor(CropFactorOf(result)),
      mRating(result.rating)
{
}

// Model and lens double as display names here, because IsBeforeForImage compares display names.
TLensRepresent::TLensRepresent(const std::string& make, const std::string& model, const std::string& lens,
                               float cropFactor)
    : mMake(make),
      mModel(model),
      mLens(lens),
      mCameraDisplayName(model),
      mLensDisplayName(lens),
      mCropFactor(cropFactor)
{
}

bool TLensRepresent::IsLess(const TLensRepresent& a, const TLensRepresent& b)
{
    // The raw, local and suitability flags take no part, so entries that differ only in those
    // count as duplicates.
    const auto texts = [](const TLensRepresent& entry) {
        return std::tie(entry.mName, entry.mMake, entry.mCameraDisplayName, entry.mModel, entry.mLens,
                        entry.mLensDisplayName);
    };
    if (texts(a) != texts(b))
        return texts(a) < texts(b);
    return a.mRating != b.mRating ? a.mRating > b.mRating : a.mCropFactor < b.mCropFactor;
}

bool TLensRepresent::IsBeforeForImage(const TLensRepresent& a, const TLensRepresent& b, const TLensRepresent* image)
{
    if (!image)
        return IsLess(a, b);

    // The gravest first. A profile from a smaller sensor than the image's knows nothing of the image's corners.
    const auto drawbacks = [&](const TLensRepresent& entry) {
        // False sorts before true, so the first drawback that only one entry has decides. For an
        // image at 1.5, an entry at 1.0 precedes one at 1.6: being above the image's factor weighs
        // more than the smaller distance of 0.1 against 0.5.
        return std::tuple(entry.mMake != image->mMake, entry.mLensDisplayName != image->mLensDisplayName,
                          entry.mCameraDisplayName != image->mCameraDisplayName, !entry.mLocal,
                          entry.mCropFactor > image->mCropFactor, std::abs(entry.mCropFactor - image->mCropFactor));
    };
    return drawbacks(a) < drawbacks(b);
}

} // namespace Project
