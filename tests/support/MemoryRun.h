// A run of the filter without a host: its settings and its image are plain members, and its user folders are temporary.
#pragma once

#include "correction/CorrectionRun.h"
#include "pixels/MemoryPixmap.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <vector>

namespace Testing {

class MemoryRun : public Project::PCorrectionRun {
public:
    Project::PCorrectionSettings& GetSettings() override { return settings; }
    Orvalo::Flags<Project::DialogFlag> GetDialogFlags() override { return dialogFlags; }
    Orvalo::CRect GetImageBounds() const override { return bounds; }
    Project::PixelFormat GetPixelFormat() const override { return format; }
    std::string ReadMetaDataPacket() override
    {
        ++packetRequests;
        return packet;
    }

    void ReadSourcePixels(Orvalo::CBasicPixmap& pixmap) override;
    void WriteResultPixels(const Orvalo::CBasicPixmap& pixmap) override;
    void DisplayPreviewPixels(const Orvalo::CBasicPixmap& pixmap, Orvalo::CImage& offscreen, bool useMask) override;
    const Orvalo::CPixmap& GetPlaceholderImage(int32_t size) override;
    void ShowHostProgress(uint32_t done, uint32_t total) override { progress.emplace_back(done, total); }
    bool IsAbortRequested() override { return abortRequested; }

    // How a pixel shows, as 0xRRGGBB, when the mask makes it fully transparent; and the placeholder's colour.
    static constexpr uint32_t kTransparentColor = 0xFF00FF;

    Project::PCorrectionSettings settings;
    Orvalo::Flags<Project::DialogFlag> dialogFlags = Project::kDefaultDialogFlags;
    Orvalo::CRect bounds{0, 0, 3000, 2000};
    Project::PixelFormat format;
    // The original picture, transparency included.
    std::function<uint32_t(Orvalo::CPoint pixel, int32_t plane)> sampleAt;
    std::optional<Orvalo::CMemoryPixmap> output;
    std::vector<Orvalo::CRect> reads;
    std::vector<Orvalo::CRect> writes;
    std::vector<std::pair<uint32_t, uint32_t>> progress;
    bool abortRequested = false;
    std::string packet;
    int packetRequests = 0;
    TemporaryFolder userData;

private:
    Orvalo::CDirectory GetUserDataFolder() const override { return userData.Folder(); }

    std::optional<Orvalo::CMemoryPixmap> mPlaceholder;
};

} // namespace Testing
