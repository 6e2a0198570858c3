// How the host behaves during one run. The defaults are a well-behaved host that repeats the filter without asking.
#pragma once

#include "standin/Descriptor.h"
#include "tavenir/FilterRecord.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace StandIn {

// The calls to the host that can be made to fail.
enum class Call {
    kAny,
    kNewHandle,
    kResizeHandle,
    kAllocateBuffer,
    kAllocateBlock,
    kAcquireSuite,
    kGetProperty,
    kReadDescriptor,
    kWriteDescriptor,
    kReadPixels,
    kAdvanceState,
    kDisplayPixels,
    kLookUpText,
    kSearchProfiles,
};

struct Fault {
    Call call = Call::kAny;
    int ordinal = 1; // which call of that kind fails, counted from 1
    Tavenir::Error error = Tavenir::kOutOfMemory;
};

struct RunOptions {
    bool showDialog = false;
    // What the filter was last run with. With `playing`, it comes from a recorded action rather than from the user.
    std::optional<Descriptor> descriptor = Descriptor();
    bool playing = true;
    bool showsToolTips = true; // the user's preference

    std::string title; // of the main window
    std::string xmpPacket;
    std::vector<std::filesystem::path> profileFolders; // beside the user's own
    std::vector<std::filesystem::path> profileFiles;   // known as installed ones, without the rest of their folders
    std::map<std::string, std::string> texts;          // translations, by "$$$/Path/Key" or "/Path/Key"

    // Both in the coordinates of the picture. Only the floating selection is written; only the layer can be read.
    std::optional<Tavenir::Rect32> floatingSelection;
    std::optional<Tavenir::Rect32> layerBounds;

    std::function<void(int32_t done, int32_t total)> onProgress;
    std::function<bool()> shouldAbort;
    // When set, the filter's alerts are answered as though dismissed at once, and their texts passed here; none shows.
    std::function<void(const std::string&)> onAlert;
    // When set, web addresses come here instead of going to the browser.
    std::function<void(const std::string&)> onWebPage;

    std::set<std::string> withheldSuites;
    // Has the last word on the record, to withhold a table or to pass for another host.
    std::function<void(Tavenir::FilterRecord&)> adjustRecord;
    std::optional<Fault> fault;
};

} // namespace StandIn
