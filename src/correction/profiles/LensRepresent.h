// One row of the profile list: what a search tells about a lens profile, before the profile itself is loaded.
#pragma once

#include "tavenir/LensProfileSuite.h"

#include <string>

namespace Project {

class TLensRepresent {
public:
    explicit TLensRepresent(const Tavenir::ProfileSearchEntry& result);
    // Stands for the image, as the reference of IsBeforeForImage.
    TLensRepresent(const std::string& make, const std::string& model, const std::string& lens, float cropFactor);

    // An online profile's name, or a local one's full path, which is empty when the file is not there.
    const std::string& GetName() const { return mName; }
    const std::string& GetMake() const { return mMake; }
    const std::string& GetModel() const { return mModel; }
    const std::string& GetLens() const { return mLens; }
    const std::string& GetCameraDisplayName() const { return mCameraDisplayName; }
    const std::string& GetLensDisplayName() const { return mLensDisplayName; }
    bool IsRaw() const { return mRaw; }
    // The host's verdict: a profile that does not suit the camera is listed with a warning.
    bool SuitsCamera() const { return mSuitsCamera; }
    bool IsLocal() const { return mLocal; }
    uint32_t GetRating() const { return mRating; } // 0 to 3 stars

    void SetName(std::string name) { mName = std::move(name); }
    void SetLocal(bool local) { mLocal = local; }
    void SetRating(uint32_t rating) { mRating = rating; }

    friend bool operator==(const TLensRepresent&, const TLensRepresent&) = default;
    // By the texts, then the better rating, then the larger sensor. It tells duplicates among search results.
    static bool IsLess(const TLensRepresent& a, const TLensRepresent& b);
    // Whether a suits the image better than b. Without an image, this is IsLess.
    static bool IsBeforeForImage(const TLensRepresent& a, const TLensRepresent& b, const TLensRepresent* image);

private:
    std::string mName;
    std::string mMake;
    std::string mModel;
    std::string mLens;
    std::string mCameraDisplayName;
    std::string mLensDisplayName;
    bool mRaw = false;
    bool mSuitsCamera = true;
    bool mLocal = true;
    float mCropFactor = 0;
    uint32_t mRating = 0;
};

struct LensEntryLess {
    bool operator()(const TLensRepresent& a, const TLensRepresent& b) const { return TLensRepresent::IsLess(a, b); }
};

} // namespace Project
