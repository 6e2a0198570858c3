#include "correction/storage/CorrectionDataBase.h"

#include "correction/CorrectionRun.h"
#include "correction/profiles/LensCameraProfiles.h"
#include "correction/storage/StoredValues.h"
#include "runtime/errors/Exception.h"
#include "runtime/io/FileContainer.h"

using namespace Orvalo;

namespace Project {
namespace {

struct DataBaseHeader {
    static constexpr uint64_t kSize = 12;
    static constexpr uint32_t kVersion = 13;

    uint32_t count = 0; // of records, live and deleted
    uint32_t magic = 0xDEADBEEF;
    uint32_t version = kVersion;

    auto Values() { return std::tie(count, magic, version); }
};

struct CorrectionDataBaseRecord {
    bool live = true;
    std::string make;
    std::string model;
    std::string lens;
    Shot shot;
    PCorrectionSettings settings; // of which only what RecordValues lists is stored
    std::string profileXmp;

    uint64_t position = 0; // in the file
    bool damaged = false;  // a lens value is no number: the record is kept, but never applied
};

using Record = CorrectionDataBaseRecord;

// What suits the lens at any shot.
auto Switches(auto& s)
{
    return std::tie(s.autoGeometric, s.autoChromatic, s.autoVignette, s.autoScale, s.fillType);
}

auto RecordValues(auto& r)
{
    return std::tuple_cat(
        std::tie(r.live, r.make, r.model, r.lens, r.shot.focalLength, r.shot.apertureValue, r.shot.distance),
        ManualLensValues(r.settings), Switches(r.settings), std::tie(r.settings.profilePath, r.profileXmp));
}

enum class Match { kLens, kLensAndShot };

bool IsMatch(const TExifPart& camera, const Record& stored, Match match)
{
    return stored.live && stored.make == camera.GetMake() && stored.model == camera.GetModel() &&
           stored.lens == camera.GetLens() && (match == Match::kLens || IsSameShot(stored.shot, camera.GetShot()));
}

// The open file, with its whole records read.
class DataBaseFile {
public:
    explicit DataBaseFile(const CDirectory& folder)
        : mFile(CFile::ConstructChild(folder, "$$$/private/Database/FileName/LocalAplanisDatabase=LocalAplanis.qvd",
                                      IfMissing::kCreate),
                FileMode::kReadWrite)
    {
        for (uint32_t left = ReadOrMakeHeader().count; left > 0 && ReadRecord(); --left)
            mEnd = mFile.GetPosition();
    }

    // In the order they were stored.
    std::vector<const Record*> Search(const TExifPart& camera, Match match) const
    {
        std::vector<const Record*> hits;
        for (const Record& record : mRecords) {
            if (IsMatch(camera, record, match))
                hits.push_back(&record);
        }
        return hits;
    }

    // The hits that hold a default. A store cut short between counting its record and clearing the one it replaces
    // leaves both live, so of two for the same shot the later holds; a damaged one holds none, nor lets the older
    // come back.
    std::vector<const Record*> SearchDefaults(const TExifPart& camera, Match match) const
    {
        const std::vector<const Record*> hits = Search(camera, match);
        std::vector<const Record*> defaults;
        for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
            const auto replaces = [&](const Record* later) { return IsSameShot(later->shot, (*hit)->shot); };
            if (!(*hit)->damaged && std::none_of(std::next(hit), hits.end(), replaces))
                defaults.push_back(*hit);
        }
        return defaults;
    }

    // Appends it, over whatever an interrupted write left behind. Search does not see it until the next opening.
    void WriteRecord(const Record& record)
    {
        mFile.SetSize(mEnd);
        mFile.SetWritePosition(mEnd);
        WriteValues(mFile, RecordValues(record));
        mFile.Flush();
        Overwrite(0, static_cast<uint32_t>(mRecords.size() + 1));
    }

    void DeleteMatches(const TExifPart& camera, Match match)
    {
        for (const Record* hit : Search(camera, match))
            Overwrite(hit->position, false);
    }

private:
    DataBaseHeader ReadOrMakeHeader()
    {
        if (mFile.GetSize() >= DataBaseHeader::kSize) {
            DataBaseHeader stored;
            ReadValues(mFile, stored.Values());
            if (stored.version == DataBaseHeader::kVersion)
                return stored;
        }
        DataBaseHeader fresh;
        mFile.SetSize(0);
        mFile.SetWritePosition(0);
        WriteValues(mFile, fresh.Values());
        return fresh;
    }

    // False when the file ends inside the record. A failing disk raises instead, lest good records be written over.
    bool ReadRecord()
    {
        Record record;
        record.position = mFile.GetPosition();
        try {
            ReadValues(mFile, RecordValues(record));
        } catch (const CError&) {
            return false;
        }
        record.damaged = !AreFinite(ManualLensValues(record.settings));
        mRecords.push_back(std::move(record));
        return true;
    }

    void Overwrite(uint64_t position, auto value)
    {
        mFile.SetWritePosition(position);
        WriteValue(mFile, value);
        mFile.Flush();
    }

    CFileContainer mFile;
    std::vector<Record> mRecords;
    uint64_t mEnd = DataBaseHeader::kSize; // of the last whole, counted record
};

Record MakeRecord(const TExifPart& camera, const PCorrectionSettings& settings)
{
    return {.make = camera.GetMake(),
            .model = camera.GetModel(),
            .lens = camera.GetLens(),
            .shot = camera.GetShot(),
            .settings = settings,
            .profileXmp = WriteChosenProfile(settings.profile)};
}

bool CompareDataBaseHits(const Record& a, const Record& b, const Shot& target)
{
    return CompareCloseness(a.shot, b.shot, target, kApertureFirst) < 0;
}

void Apply(const Record& record, const Shot& shot, PCorrectionSettings& settings)
{
    // Values made for another shot would be wrong for this one, whereas their profile file covers every shot.
    const bool takeOnlyTheFile = !IsSameShot(record.shot, shot) && !record.settings.profilePath.empty();
    if (takeOnlyTheFile) {
        const PCorrectionSettings neutral;
        ManualLensValues(settings) = ManualLensValues(neutral);
        settings.profile = {};
    } else {
        ManualLensValues(settings) = ManualLensValues(record.settings);
        settings.profile = ReadChosenProfile(record.profileXmp).value_or(settings.profile);
    }
    settings.profilePath = record.settings.profilePath;
    Switches(settings) = Switches(record.settings);
}

bool WithOpenFile(const PCorrectionRun& run, auto work)
{
    try {
        DataBaseFile file(run.GetDataBaseFolder());
        return work(file);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool PCorrectionDataBase::StoreForCamera(const TExifPart& camera)
{
    return WithOpenFile(mRun, [&](DataBaseFile& file) {
        // The old default goes only once the new one is safe.
        file.WriteRecord(MakeRecord(camera, mRun.GetSettings()));
        file.DeleteMatches(camera, Match::kLensAndShot);
        return true;
    });
}

bool PCorrectionDataBase::FindForCamera(const TExifPart& camera, Lookup lookup)
{
    return WithOpenFile(mRun, [&](const DataBaseFile& file) {
        if (lookup == Lookup::kSameShot)
            return !file.SearchDefaults(camera, Match::kLensAndShot).empty();

        std::vector<const Record*> hits = file.SearchDefaults(camera, Match::kLens);
        if (hits.empty())
            return false;
        const Shot shot = camera.GetShot();
        SortByCloseness(hits, [&](const Record* a, const Record* b) { return CompareDataBaseHits(*a, *b, shot); });
        Apply(*hits.front(), shot, mRun.GetSettings());
        return true;
    });
}

bool PCorrectionDataBase::DeleteForCamera(const TExifPart& camera)
{
    return WithOpenFile(mRun, [&](DataBaseFile& file) {
        file.DeleteMatches(camera, Match::kLens);
        return true;
    });
}

} // namespace Project
