// The image's own camera record, fetched from the host on first use, and the lens defaults that go with it. The run
// owns the one instance, so a document's metadata never outlives its run.
#pragma once

#include "correction/profiles/ExifPart.h"

namespace Project {

class PCorrectionRun;

class PMetaData {
public:
    explicit PMetaData(PCorrectionRun& run);
    ~PMetaData();
    PMetaData(const PMetaData&) = delete;
    PMetaData& operator=(const PMetaData&) = delete;

    // That of the run in progress.
    static PMetaData& GetInstance();

    // Asks the host once, whatever comes of it. Answers IsUsable.
    bool EnsureLoaded();
    // Empty when the document has no metadata.
    const TExifPart& GetCamera();

    // Make, model, lens and focal length are all known. Without that, there are no lens defaults.
    bool IsUsable() { return EnsureLoaded(); }
    bool HasMake() { return !GetCamera().GetMake().empty(); }
    bool HasMakeAndLens() { return HasMake() && !GetCamera().GetLens().empty(); }

    // Stores the current settings as the default for this lens and shot.
    bool SaveToDataBase();
    // Deletes the lens's defaults, for every shot.
    bool DeleteFromDataBase();
    // When the lens has defaults, this also applies the closest to the current settings.
    bool HasDataBaseEntry();

private:
    void Load();

    static inline PMetaData* sInstance = nullptr;

    PCorrectionRun& mRun;
    TExifPart mCamera;
    bool mLoaded = false;
};

} // namespace Project
