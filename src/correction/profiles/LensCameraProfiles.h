// One lens profile: the records of one lens on one camera, each measured at another shot. It tells which of them are
// closest to an image's shot, and makes a record for exactly that shot by blending its neighbours.
//
// The records are all valid, and no two are equivalent. They stand in the order of IsOrderedBefore, and where that
// ties, in the order they came in. A pointer to one lasts until the collection is cleared or read anew.
#pragma once

#include "correction/profiles/CameraProfile.h"
#include "runtime/io/File.h"

#include <list>

namespace Project {

using ProfileList = std::vector<const TCameraProfile*>;

class TLensCameraProfiles {
public:
    struct Ranking {
        const TCameraProfile* closest = nullptr; // null when there are no records
        ProfileList nearest;                     // in the collection's order, not by closeness
    };

    // The path of the file, or the online name, that the profile came from.
    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::list<TCameraProfile>& GetProfiles() const { return mProfiles; }

    void Clear();
    // Drops a record that is not valid, or that has an equivalent here.
    void Insert(TCameraProfile record);
    // There are records, and they all describe the same lens on the same camera in the same way.
    bool IsConsistent() const;

    // Both replace the contents, and answer IsConsistent. A text that is no XMP leaves the collection empty; a file
    // that is missing, empty or far larger than any profile is not read, and leaves it as it was.
    [[nodiscard]] bool ReadXmp(std::string_view document);
    [[nodiscard]] bool LoadFile(const Orvalo::CString& path);
    // One document of all the records; an empty text when there are none. Throws Xmp::Error.
    std::string ToXmp() const;
    // Replaces a file that exists. False leaves it as it was.
    [[nodiscard]] bool WriteFile(const Orvalo::CFile& file) const;

    // A limit of 0 lists every record.
    Ranking RankByCloseness(const TExifPart& image, size_t limit = 0) const;
    // A record for the image's shot; nothing when the models chosen for it do not make a valid one.
    std::optional<TCameraProfile> SelectForImage(const TExifPart& image) const;
    // Inserts that record. True also when it was here already.
    bool AddInterpolatedProfile(const TExifPart& image);

private:
    ProfileList ListRecords() const;

    std::string mName;
    std::list<TCameraProfile> mProfiles;
};

// For the documents in settings, lens defaults and recorded actions, which hold the one chosen record. The first
// gives nothing for a text that is no lens profile, and the empty record again for what the second wrote of it; the
// second raises CError for a record that cannot be written.
std::optional<TCameraProfile> ReadChosenProfile(std::string_view document);
std::string WriteChosenProfile(const TCameraProfile& record);

} // namespace Project
