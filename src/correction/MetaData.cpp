/*
 * Parses the run's metadata packet into a camera record on first need and guards the database
 * calls with a check that the record is complete. Every query goes through EnsureLoaded, so
 * callers need no loading step of their own.
 */
#include "correction/MetaData.h"

#include "correction/CorrectionRun.h"
#include "correction/storage/CorrectionDataBase.h"

#include <cassert>
#include <utility>

namespace Project {

PMetaData::PMetaData(PCorrectionRun& run) : mRun(run)
{
    sInstance = this;
}

PMetaData::~PMetaData()
{
    // A newer object may have taken over the pointer. Destroying an older one must not clear it.
    if (sInstance == this)
        sInstance = nullptr;
}

PMetaData& PMetaData::GetInstance()
{
    assert(sInstance && "no run is in progress");
    return *sInstance;
}

bool PMetaData::EnsureLoaded()
{
    // The flag is set before loading, so an empty packet or an exception does not lead to a second
    // attempt.
    if (!std::exchange(mLoaded, true))
        Load();
    return !mCamera.Make.empty() && !mCamera.Model.empty() && !mCamera.Lens.empty() && mCamera.FocalLength > 0;
}

void PMetaData::Load()
{
    const std::string packet = mRun.ReadMetaDataPacket();
    if (packet.empty())
        return;

    const Orvalo::CRect bounds = mRun.GetImageBounds();
    mCamera.SetImageSize(static_cast<uint32_t>(bounds.Width()), static_cast<uint32_t>(bounds.Height()));
    mCamera.ParseXmpPacket(packet);
}

const TExifPart& PMetaData::GetCamera()
{
    EnsureLoaded();
    return mCamera;
}

bool PMetaData::SaveToDataBase()
{
    // The database object is not even constructed when the camera record is incomplete; the next
    // two methods work likewise.
    return IsUsable() && PCorrectionDataBase(mRun).StoreForCamera(mCamera);
}

bool PMetaData::DeleteFromDataBase()
{
    return IsUsable() && PCorrectionDataBase(mRun).DeleteForCamera(mCamera);
}

bool PMetaData::HasDataBaseEntry()
{
    return IsUsable() && PCorrectionDataBase(mRun).FindForCamera(mCamera, PCorrectionDataBase::Lookup::kApplyClosest);
}

} // namespace Project
