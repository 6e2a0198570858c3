// Suites: tables of functions that a plug-in acquires by name and version through the basic suite, and releases by
// the same name and version. The host may refuse any of them, and any entry may be null.
#pragma once

#include "tavenir/Document.h"

namespace Tavenir {

// The offset of a suite's n-th entry, counted from 0.
constexpr size_t SuiteEntry(size_t index)
{
    return index * sizeof(void*);
}

struct BasicSuite {
    Status (*acquireSuite)(const char* name, int32_t version, const void** suite);
    Status (*releaseSuite)(const char* name, int32_t version);
    void* other2;
    // A block may be freed by either side, whichever allocated it.
    Status (*allocateBlock)(size_t size, void** block);
    Status (*freeBlock)(void* block);
};

static_assert(offsetof(BasicSuite, acquireSuite) == SuiteEntry(0));
static_assert(offsetof(BasicSuite, releaseSuite) == SuiteEntry(1));
static_assert(offsetof(BasicSuite, allocateBlock) == SuiteEntry(3));
static_assert(offsetof(BasicSuite, freeBlock) == SuiteEntry(4));

struct ChannelPortsSuite {
    static constexpr const char* kName = "Tavenir ChannelPorts Suite for Plug-ins";
    static constexpr int32_t kVersion = 3;

    void* other0[9];
    Status (*readPixels)(ReadPort, int32_t level, const Rect32* area, const PixelMemory*); // level 0 is full size
};

static_assert(offsetof(ChannelPortsSuite, readPixels) == SuiteEntry(9));

// The older way to a localized text. The key's first byte is its length. Answers the number of UTF-16 units, the
// terminator included.
struct RapidpaneSuite {
    static constexpr const char* kName = "OS Direct Rapidpane Suite";
    static constexpr int32_t kVersion = 3;

    void* other0[16];
    int32_t (*lookUpText)(const uint8_t* key, int32_t capacity, wchar_t* text, int32_t options);
};

static_assert(offsetof(RapidpaneSuite, lookUpText) == SuiteEntry(16));

using GlossaString = struct OpaqueGlossaString*;

// The host's own strings. Lengths are in UTF-16 units, the terminator included.
struct GlossaSuite {
    static constexpr const char* kName = "CV Glossa Suite";
    static constexpr int32_t kVersion = 1;

    void* other0[13];
    Status (*release)(GlossaString);
    void* other14[3];
    uint32_t (*getLength)(GlossaString);
    Status (*copy)(GlossaString, wchar_t* text, uint32_t capacity, uint8_t options);
};

static_assert(offsetof(GlossaSuite, release) == SuiteEntry(13));
static_assert(offsetof(GlossaSuite, getLength) == SuiteEntry(17));
static_assert(offsetof(GlossaSuite, copy) == SuiteEntry(18));

struct GlossaDictionarySuite {
    static constexpr const char* kName = "CV Glossa Dictionary Suite";
    static constexpr int32_t kVersion = 1;

    void* other0[2];
    Status (*lookUp)(PluginRef, const char* key, GlossaString* text); // the key is whole: "$$$/Path=Default"
};

static_assert(offsetof(GlossaDictionarySuite, lookUp) == SuiteEntry(2));

struct PaletteSuite {
    static constexpr const char* kName = "Tavenir Palette Suite";
    static constexpr int32_t kVersion = 1;

    Status (*setHidden)(uint8_t hidden);
};

static_assert(offsetof(PaletteSuite, setHidden) == SuiteEntry(0));

struct UIHooksSuite {
    static constexpr const char* kName = "Tavenir UIHooks Suite for Plug-ins";
    static constexpr int32_t kVersion = 1;

    void* other0[4];
    void* (*getMainWindow)(); // an HWND
};

static_assert(offsetof(UIHooksSuite, getMainWindow) == SuiteEntry(4));

struct FeatureSuite {
    static constexpr const char* kName = "Tavenir Feature Suite for Plug-ins";
    static constexpr int32_t kVersion = 1;

    uint8_t (*hasFeature)(const char* key);
};

static_assert(offsetof(FeatureSuite, hasFeature) == SuiteEntry(0));

namespace Feature {
constexpr const char* kStandardEdition = "tavenir/standard";
constexpr const char* kExtendedEdition = "tavenir/extended";
} // namespace Feature

struct HelpSuite {
    static constexpr const char* kName = "Tavenir Help Suite for Plug-ins";
    static constexpr int32_t kVersion = 2;

    void* other0[9];
    uint8_t (*isMinora)(); // Minora signs its records as Tavenir does
};

static_assert(offsetof(HelpSuite, isMinora) == SuiteEntry(9));

} // namespace Tavenir
