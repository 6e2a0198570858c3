/*
 * Holds the records of one lens profile, reads and writes them as XMP, and finds or blends the
 * record for an image. LoadFile checks the file and hands its text to ReadXmp, which passes the
 * records through Insert and then asks IsConsistent about the whole. Insert keeps the list ordered
 * and without equivalents. ListRecords and RankByCloseness give out pointers to the held records,
 * which must not be used after Clear. The two functions at the end read and write a single chosen
 * record.
 */
#include "correction/profiles/LensCameraProfiles.h"

#include "correction/profiles/ModelChoice.h"
#include "correction/profiles/ProfileFormat.h"
#include "runtime/errors/Exception.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/FileContainer.h"
#include "runtime/io/WholeFile.h"
#include "xmp/Packet.h"

using namespace Orvalo;

namespace Project {
namespace {

bool BelongTogether(const TCameraProfile& a, const TCameraProfile& b)
{
    constexpr float kSensorTolerance = 0.05f;
    // Factors of 1.50 and 1.53 pass, 1.5 and 1.6 do not. Focal length, aperture and distance are
    // left out, since those are what the records of one profile may differ in.
    return a.CompareCamera(b) == 0 && a.CompareLens(b) == 0 && a.IsUsable() == b.IsUsable() &&
           a.IsDeveloProfile() == b.IsDeveloProfile() && a.IsFisheyeSet() == b.IsFisheyeSet() &&
           std::abs(a.GetSensorFormatFactor() - b.GetSensorFormatFactor()) <= kSensorTolerance;
}

// Still without models.
TCameraProfile RecordAt(const Shot& shot, const TCameraProfile& sibling)
{
    TCameraProfile record;
    record.CopyExifPart(sibling);
    record.SensorFormatFactor = sibling.SensorFormatFactor;
    record.DeveloProfile = sibling.DeveloProfile;
    // The shot's values have to follow CopyExifPart, which brings the sibling's along.
    record.FocalLength = shot.focalLength;
    record.ApertureValue = shot.apertureValue;
    record.FocusDistance = shot.distance;
    return record;
}

// The writer gives "no profile" a record of its own, which reads back with neutral models. Taken for a profile, it
// would keep a played-back action, a settings file or a lens default from looking for the one that fits the image.
bool StandsForNoProfile(const TCameraProfile& record)
{
    // All five must hold: a nameless record that does correct something still counts as a profile.
    return record.GetMake().empty() && record.GetModel().empty() && record.GetLens().empty() &&
           !record.HasGeometricCorrection() && !record.HasVignetteModel();
}

} // namespace

void TLensCameraProfiles::Clear()
{
    mProfiles.clear();
    mName.clear();
}

void TLensCameraProfiles::Insert(TCameraProfile record)
{
    const auto isEquivalent = [&](const TCameraProfile& held) { return record.IsEquivalentTo(held); };
    const auto comesLater = [&](const TCameraProfile& held) { return record.IsOrderedBefore(held); };
    // Goes in before the first held record that it precedes, or at the end if there is none.
    // Invalid and equivalent records are dropped without notice.
    if (record.IsValid() && std::ranges::none_of(mProfiles, isEquivalent))
        mProfiles.insert(std::ranges::find_if(mProfiles, comesLater), std::move(record));
}

bool TLensCameraProfiles::IsConsistent() const
{
    // Records are measured against the first and not against one another: with 1.50 in front, 1.46
    // and 1.54 both pass. The front is touched only while there are records to test.
    const auto fitsTheFirst = [&](const TCameraProfile& record) { return BelongTogether(record, mProfiles.front()); };
    return !mProfiles.empty() && std::ranges::all_of(mProfiles, fitsTheFirst);
}

bool TLensCameraProfiles::ReadXmp(std::string_view document)
{
    // Comes first, so that nothing of an earlier profile, its name included, mixes with the new
    // one.
    Clear();
    try {
        const Xmp::Node root = Xmp::Parse(document);
        for (const Xmp::Node& item : root.GetItems(kCameraProfiles))
            Insert(ReadCameraProfile(item));
    } catch (const Xmp::Error&) {
        // Drops the records inserted before the error, so half a document never counts as a
        // profile.
        Clear();
    }
    // False for an empty list too. Records that do not belong together remain held, so callers
    // must go by the result and not by the list.
    return IsConsistent();
}

bool TLensCameraProfiles::LoadFile(const CString& path)
{
    // A profile takes some kilobytes. A file of far more is something else, and read whole it could take all the
    // memory that the run has.
    constexpr uint64_t kLargestProfile = uint64_t{16} << 20;
    try {
        CFileContainer file(CFile::ConstructFromPath(path), FileMode::kRead);
        // Tested before the string is allocated, since its size comes straight from the file. The
        // limit is 16 MiB.
        if (file.GetSize() == 0 || file.GetSize() > kLargestProfile)
            return false;
        std::string document(file.GetSize(), '\0');
        file.Read(document.data(), document.size());
        return ReadXmp(document);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception as well; without this earlier handler the last one
        // would turn it into a plain false.
        throw;
    } catch (const CSystemError& error) {
        // A file that cannot be had is no profile; spent memory fails the run, which must not go on without it.
        if (error.GetCode() == CSystemError::kOutOfMemory)
            throw;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TLensCameraProfiles::ToXmp() const
{
    if (mProfiles.empty())
        return "";
    Xmp::Node root;
    for (const TCameraProfile& record : mProfiles)
        root.AppendItem(kCameraProfiles, WriteCameraProfile(record));
    return Xmp::Serialize(root);
}

bool TLensCameraProfiles::WriteFile(const CFile& file) const
{
    try {
        // Replaces a file that is there already and does not create a new one.
        if (!file.Exists())
            return false;
        ReplaceFileContents(file, ToXmp());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

ProfileList TLensCameraProfiles::ListRecords() const
{
    ProfileList records;
    for (const TCameraProfile& record : mProfiles)
        records.push_back(&record);
    return records;
}

TLensCameraProfiles::Ranking TLensCameraProfiles::RankByCloseness(const TExifPart& image, size_t limit) const
{
    // Needed for ranked.front() at the end.
    if (mProfiles.empty())
        return {};

    ProfileList ranked = SortedByCloseness(ListRecords(), IsCloserByAperture, image.GetShot());
    // A limit of 0 keeps all of them; a limit of 3 cuts five records to the three closest.
    if (limit > 0 && limit < ranked.size())
        ranked.resize(limit);

    // Listed afresh so that the nearest come back in the profile's own order, not by closeness.
    // The count compares pointers, which works because both lists point to the same held records.
    // The closest one is returned apart.
    ProfileList nearest = ListRecords();
    std::erase_if(nearest, [&](const TCameraProfile* record) { return std::ranges::count(ranked, record) == 0; });
    return {ranked.front(), std::move(nearest)};
}

std::optional<TCameraProfile> TLensCameraProfiles::SelectForImage(const TExifPart& image) const
{
    if (mProfiles.empty())
        return std::nullopt;

    const Shot shot = image.GetShot();
    const ProfileList records = ListRecords();
    // Begins with the shot's values and no models. Any record could lend the camera and lens data
    // if the list is consistent, as its records then share them.
    TCameraProfile result = RecordAt(shot, mProfiles.front());

    // Geometry, colour and vignette are chosen separately, because the records that suit them need
    // not be the same. A kind that no record offers stays empty.
    if (const TCameraProfile chosen = SelectGeometricModel(records, shot); chosen.HasGeometricCorrection())
        result.geometricModel = chosen.geometricModel;
    if (const TCameraProfile chosen = SelectChromaticModels(records, shot); chosen.HasChromaticModels()) {
        // The chromatic models are taken together from one choice, never mixed from several.
        for (const auto model : kChromaticModels)
            result.*model = chosen.*model;
    }
    if (const TCameraProfile chosen = SelectVignetteModel(records, shot); chosen.HasVignetteModel())
        result.vignetteModel = chosen.vignetteModel;

    if (!result.IsValid())
        return std::nullopt;
    return result;
}

bool TLensCameraProfiles::AddInterpolatedProfile(const TExifPart& image)
{
    // Finished before Insert touches the list that it is drawn from.
    std::optional<TCameraProfile> record = SelectForImage(image);
    if (!record)
        return false;
    Insert(std::move(*record));
    // Tells that a record could be made. Insert may still have dropped it in favour of an
    // equivalent one.
    return true;
}

std::optional<TCameraProfile> ReadChosenProfile(std::string_view document)
{
    TLensCameraProfiles profiles;
    if (!profiles.ReadXmp(document))
        return std::nullopt;
    // A successful ReadXmp guarantees at least one record. The reference points into the local
    // list, so the return has to copy it.
    const TCameraProfile& record = profiles.GetProfiles().front();
    // An empty record means that no profile was chosen, whereas nullopt above means that the
    // document could not be used.
    return StandsForNoProfile(record) ? TCameraProfile() : record;
}

std::string WriteChosenProfile(const TCameraProfile& record)
{
    std::string document;
    // Throws instead of returning, so a partly written document does not reach the caller.
    if (!record.WriteXmp(document))
        throw CError("$$$/Aplanis/Error/UnwritableProfile=The lens profile holds a value that cannot be saved.");
    return document;
}

} // namespace Project
