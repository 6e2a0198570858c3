// Where a final render shows how far it is, and learns that the user wants it stopped.
#pragma once

#include <cstdint>

namespace Project {

class PRenderProgress {
public:
    // For a progress dialog.
    static constexpr char kTitle[] = "$$$/Aplanis/Final/Progress/Title=Progress";
    static constexpr char kMessage[] = "$$$/Aplanis/Final/Progress/Text=Applying Aplanis filter.";

    virtual void Begin() {}
    virtual void SetProgress(uint32_t done, uint32_t total) = 0;
    // Asked before each stretch of work; false cancels the render. It may pump events.
    virtual bool Update() = 0;
    // Follows Begin however the render ends, also while a failure is on its way out.
    virtual void End() {}

protected:
    ~PRenderProgress() = default;
};

} // namespace Project
