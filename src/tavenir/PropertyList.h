// The resource from which the host learns what a module is before it calls it: a PropertyListHeader, and then for each
// property a PropertyHeader and its data, padded to a multiple of four bytes.
#pragma once

#include "tavenir/Types.h"

namespace Tavenir {

constexpr const wchar_t* kPropertyListType = L"PiPL";
constexpr const wchar_t* kTerminologyType = L"AETE";
constexpr uint16_t kPluginResourceId = 16000; // of both

#pragma pack(push, 2)
struct PropertyListHeader {
    int16_t signature; // 1
    int32_t version;
    int32_t count;
};
#pragma pack(pop)

static_assert(offsetof(PropertyListHeader, version) == 2);
static_assert(offsetof(PropertyListHeader, count) == 6);
static_assert(sizeof(PropertyListHeader) == 10);

struct PropertyHeader {
    uint32_t vendor; // Signature::kTavenir
    uint32_t key;
    int32_t id;
    int32_t length;
};

static_assert(offsetof(PropertyHeader, key) == 4);
static_assert(offsetof(PropertyHeader, id) == 8);
static_assert(offsetof(PropertyHeader, length) == 12);
static_assert(sizeof(PropertyHeader) == 16);

namespace PluginProperty {
constexpr uint32_t kKind = Code("kind");         // kFilterKind
constexpr uint32_t kName = Code("name");         // a text whose first byte is its length
constexpr uint32_t kEntryPoint = Code("8664");   // the exported name, ending in a NUL
constexpr uint32_t kEnabledModes = Code("enbl"); // a condition that names the image modes, ending in a NUL
constexpr uint32_t kMaximumSize = Code("ms32");  // a Point32
} // namespace PluginProperty

constexpr uint32_t kFilterKind = Code("TVFX");

} // namespace Tavenir
