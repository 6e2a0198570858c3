// The host's lens-profile suite, which knows the profiles installed on this machine.
//
// Every text, array and entry in these records is a block of the basic suite, and the record's owner frees them all.
#pragma once

#include "tavenir/Suites.h"

namespace Tavenir {

// One result of a profile search. The texts end in a NUL, and any of them may be null.
struct ProfileSearchEntry {
    wchar_t* path; // of a local profile's file
    char* name;    // of an online profile
    char* make;
    char* cameraDisplayName;
    char* model;
    char* lensDisplayName;
    char* lens;
    uint8_t raw; // measured on raw images
    uint8_t alert;
    uint8_t local;
    double cropFactor;
    uint8_t rating; // 0 to 3 stars
};

static_assert(offsetof(ProfileSearchEntry, name) == 8);
static_assert(offsetof(ProfileSearchEntry, make) == 16);
static_assert(offsetof(ProfileSearchEntry, cameraDisplayName) == 24);
static_assert(offsetof(ProfileSearchEntry, model) == 32);
static_assert(offsetof(ProfileSearchEntry, lensDisplayName) == 40);
static_assert(offsetof(ProfileSearchEntry, lens) == 48);
static_assert(offsetof(ProfileSearchEntry, raw) == 56);
static_assert(offsetof(ProfileSearchEntry, alert) == 57);
static_assert(offsetof(ProfileSearchEntry, local) == 58);
static_assert(offsetof(ProfileSearchEntry, cropFactor) == 64);
static_assert(offsetof(ProfileSearchEntry, rating) == 72);
static_assert(sizeof(ProfileSearchEntry) == 80);

enum class RawPreference : uint32_t { kRaw = 1, kRendered = 2 };

// A criterion that is null or empty matches everything.
struct ProfileSearchRecord {
    char* make;
    char* model;
    char* lens;
    char* spareCriteria[2];
    double cropFactor; // of the image's camera
    char* imageModel;
    uint8_t matchSensorSize;
    RawPreference rawPreference;
    uint32_t reserved64;
    ProfileSearchEntry** results;
    uint32_t count;
};

static_assert(offsetof(ProfileSearchRecord, model) == 0x08);
static_assert(offsetof(ProfileSearchRecord, lens) == 0x10);
static_assert(offsetof(ProfileSearchRecord, spareCriteria) == 0x18);
static_assert(offsetof(ProfileSearchRecord, cropFactor) == 0x28);
static_assert(offsetof(ProfileSearchRecord, imageModel) == 0x30);
static_assert(offsetof(ProfileSearchRecord, matchSensorSize) == 0x38);
static_assert(offsetof(ProfileSearchRecord, rawPreference) == 0x3C);
static_assert(offsetof(ProfileSearchRecord, reserved64) == 0x40);
static_assert(offsetof(ProfileSearchRecord, results) == 0x48);
static_assert(offsetof(ProfileSearchRecord, count) == 0x50);
static_assert(sizeof(ProfileSearchRecord) == 88);

struct CameraMakeListRecord {
    double cropFactor; // of the image's camera; 0 for every size of sensor
    char* make;
    char* model;
    char** makes;
    uint32_t count;
};

static_assert(offsetof(CameraMakeListRecord, make) == 0x08);
static_assert(offsetof(CameraMakeListRecord, model) == 0x10);
static_assert(offsetof(CameraMakeListRecord, makes) == 0x18);
static_assert(offsetof(CameraMakeListRecord, count) == 0x20);
static_assert(sizeof(CameraMakeListRecord) == 40);

struct LensProfileSuite {
    static constexpr const char* kName = "Corvane Lens Profiles Suite";
    static constexpr int32_t kVersion = 2;

    Status (*listCameraMakes)(CameraMakeListRecord*);
    Status (*search)(ProfileSearchRecord*);
    Status (*refresh)(); // the profile folders are looked through anew
    Status (*openWebPage)(const char* address);
};

static_assert(offsetof(LensProfileSuite, listCameraMakes) == SuiteEntry(0));
static_assert(offsetof(LensProfileSuite, search) == SuiteEntry(1));
static_assert(offsetof(LensProfileSuite, refresh) == SuiteEntry(2));
static_assert(offsetof(LensProfileSuite, openWebPage) == SuiteEntry(3));

} // namespace Tavenir
