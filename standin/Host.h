// The stand-in for Tavenir: all that a filter is served during one run on one picture.
//
//     const Plugin plugin(path);
//     const Outcome outcome = Host(picture, options).Run(plugin.GetEntryPoint());
//
// The interface's procedures carry no context, so only one host can be serving at a time.
#pragma once

#include "standin/Picture.h"
#include "standin/RunOptions.h"

#include <memory>

namespace StandIn {

struct Outcome {
    Tavenir::Error result = Tavenir::kNoError;
    Picture picture; // with whatever was written, even by a run that then failed
    std::optional<Descriptor> descriptor;
    std::vector<Tavenir::Rect32> writtenTiles;

    std::vector<std::string> leaks;   // "2 x handle"
    std::vector<std::string> misuses; // "unknown handle"
    bool faultStruck = false;

    // From prepare to finish.
    double seconds = 0;
    size_t addedBytes = 0;

    bool IsAccepted() const { return result == Tavenir::kNoError; }
};

class Host {
public:
    explicit Host(Picture picture = {}, RunOptions options = {});
    ~Host();

    // Sends the selectors of a whole run, and closes.
    Outcome Run(Tavenir::EntryPoint entry);

    // The pieces of Run, for a caller with an order of its own.
    Tavenir::Error Send(Tavenir::EntryPoint entry, Tavenir::Selector selector);
    Outcome Close();

    Tavenir::FilterRecord& Record();

private:
    struct Services;

    std::unique_ptr<Services> mServices;
    intptr_t mPluginData = 0;
};

} // namespace StandIn
