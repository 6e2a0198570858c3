// Scripting descriptors: the lists of keyed values through which the host records a run and plays it back.
#pragma once

#include "tavenir/Procedures.h"

namespace Tavenir {

using ReadToken = struct OpaqueReadToken*;
using WriteToken = struct OpaqueWriteToken*;

namespace ValueType {
constexpr uint32_t kInteger = Code("long");
constexpr uint32_t kFloat = Code("doub");
constexpr uint32_t kBoolean = Code("bool");
constexpr uint32_t kText = Code("TEXT");
constexpr uint32_t kObject = Code("Objc");
} // namespace ValueType

// An object of three floats, each from 0 to 255.
namespace RgbColor {
constexpr uint32_t kClass = Code("RGBC");
constexpr uint32_t kRed = Code("Rd  ");
constexpr uint32_t kGreen = Code("Grn ");
constexpr uint32_t kBlue = Code("Bl  ");
} // namespace RgbColor

// The getters read the value of the key that nextKey gave last. The handles they hand out are the caller's.
struct ReadDescriptorProcs {
    static constexpr int16_t kRequiredCount = 18;

    int16_t version;
    int16_t count;
    ReadToken (*open)(Handle descriptor, const uint32_t* expectedKeys);
    Error (*close)(ReadToken);
    uint8_t (*nextKey)(ReadToken, uint32_t* key, uint32_t* type, int32_t* flags); // 0 at the end
    Error (*getInteger)(ReadToken, int32_t* value);
    Error (*getFloat)(ReadToken, double* value);
    void* other5;
    Error (*getBoolean)(ReadToken, uint8_t* value);
    Error (*getText)(ReadToken, Handle* text);
    void* other8[4];
    Error (*getObject)(ReadToken, uint32_t* objectClass, Handle* descriptor);
    void* other13[5];
};

static_assert(offsetof(ReadDescriptorProcs, count) == 2);
static_assert(offsetof(ReadDescriptorProcs, open) == TableEntry(0));
static_assert(offsetof(ReadDescriptorProcs, close) == TableEntry(1));
static_assert(offsetof(ReadDescriptorProcs, nextKey) == TableEntry(2));
static_assert(offsetof(ReadDescriptorProcs, getInteger) == TableEntry(3));
static_assert(offsetof(ReadDescriptorProcs, getFloat) == TableEntry(4));
static_assert(offsetof(ReadDescriptorProcs, getBoolean) == TableEntry(6));
static_assert(offsetof(ReadDescriptorProcs, getText) == TableEntry(7));
static_assert(offsetof(ReadDescriptorProcs, getObject) == TableEntry(12));
static_assert(sizeof(ReadDescriptorProcs) == TableEntry(ReadDescriptorProcs::kRequiredCount));

// The host copies what it is given: a text's or an object's handle stays the caller's.
struct WriteDescriptorProcs {
    static constexpr int16_t kRequiredCount = 14;

    int16_t version;
    int16_t count;
    WriteToken (*open)();
    Error (*close)(WriteToken, Handle* descriptor); // the token is gone even when this fails
    Error (*putInteger)(WriteToken, uint32_t key, int32_t value);
    Error (*putFloat)(WriteToken, uint32_t key, const double* value);
    void* other4;
    Error (*putBoolean)(WriteToken, uint32_t key, uint8_t value);
    Error (*putText)(WriteToken, uint32_t key, Handle text);
    void* other7[4];
    Error (*putObject)(WriteToken, uint32_t key, uint32_t objectClass, Handle descriptor);
    void* other12[2];
};

static_assert(offsetof(WriteDescriptorProcs, count) == 2);
static_assert(offsetof(WriteDescriptorProcs, open) == TableEntry(0));
static_assert(offsetof(WriteDescriptorProcs, close) == TableEntry(1));
static_assert(offsetof(WriteDescriptorProcs, putInteger) == TableEntry(2));
static_assert(offsetof(WriteDescriptorProcs, putFloat) == TableEntry(3));
static_assert(offsetof(WriteDescriptorProcs, putBoolean) == TableEntry(5));
static_assert(offsetof(WriteDescriptorProcs, putText) == TableEntry(6));
static_assert(offsetof(WriteDescriptorProcs, putObject) == TableEntry(11));
static_assert(sizeof(WriteDescriptorProcs) == TableEntry(WriteDescriptorProcs::kRequiredCount));

enum class PlayMode : int16_t { kDialogIfNeeded, kDialog, kSilent };

struct DescriptorParameters {
    int16_t version;
    PlayMode playMode;
    int16_t recordMode;
    // On entry what was recorded, or null; on return what is to be recorded. Whoever replaces it disposes of it.
    Handle descriptor;
    const WriteDescriptorProcs* writeProcs;
    const ReadDescriptorProcs* readProcs;
};

static_assert(offsetof(DescriptorParameters, playMode) == 2);
static_assert(offsetof(DescriptorParameters, recordMode) == 4);
static_assert(offsetof(DescriptorParameters, descriptor) == 8);
static_assert(offsetof(DescriptorParameters, writeProcs) == 16);
static_assert(offsetof(DescriptorParameters, readProcs) == 24);

} // namespace Tavenir
