// One run of the filter, as the correction sees it: the settings, the image, the host's display and progress, and the
// user's folders. The plug-in object implements it over the host, and the tests in memory.
#pragma once

#include "correction/CorrectionSettings.h"
#include "correction/MetaData.h"
#include "correction/PixelFormat.h"
#include "runtime/io/Directory.h"

namespace Orvalo {
class CBasicPixmap;
class CImage;
class CPixmap;
} // namespace Orvalo

namespace Project {

// The preferences' switches for the preview.
enum class DialogFlag : uint32_t {
    kPreview = 1,        // Show the corrected image, not the original.
    kCorrectReduced = 2, // Below 100 percent, correct the reduced image instead of reducing the corrected one.
};
ORVALO_FLAGS(DialogFlag)

constexpr Orvalo::Flags<DialogFlag> kDefaultDialogFlags = DialogFlag::kPreview | DialogFlag::kCorrectReduced;

class PCorrectionRun {
public:
    virtual ~PCorrectionRun() = default;

    // The current settings, which callers change in place.
    virtual PCorrectionSettings& GetSettings() = 0;
    virtual Orvalo::Flags<DialogFlag> GetDialogFlags() = 0;

    virtual Orvalo::CRect GetImageBounds() const = 0;
    virtual PixelFormat GetPixelFormat() const = 0;
    // The document's XMP packet; empty when it has none.
    virtual std::string ReadMetaDataPacket() = 0;

    // Fills the pixmap's bounds with the original colour planes and then a transparency plane, which is opaque when
    // the document has none.
    virtual void ReadSourcePixels(Orvalo::CBasicPixmap& pixmap) = 0;
    // Hands all planes of the pixmap to the document.
    virtual void WriteResultPixels(const Orvalo::CBasicPixmap& pixmap) = 0;

    // Draws a pixmap as the host shows it, with its top-left at the offscreen's (0, 0). Whatever the document's depth,
    // the pixmap has 8 bits: one grey or three colour planes, and then the transparency, which counts only as a mask.
    virtual void DisplayPreviewPixels(const Orvalo::CBasicPixmap& pixmap, Orvalo::CImage& offscreen, bool useMask) = 0;
    // The host's picture of a transparent square, as one plane of 32-bit display pixels.
    virtual const Orvalo::CPixmap& GetPlaceholderImage(int32_t size) = 0;

    // For a render without the dialog.
    virtual void ShowHostProgress(uint32_t done, uint32_t total) = 0;
    virtual bool IsAbortRequested() = 0;

    // Each is made when missing, or raises CSystemError. The lens profiles' folder is shared with the maker's other
    // programs, and is only made inside a maker's folder that is already there.
    Orvalo::CDirectory GetSettingsFolder() const;
    Orvalo::CDirectory GetDataBaseFolder() const;
    Orvalo::CDirectory GetLensProfileFolder() const;

protected:
    // What those folders lie under: the user's roaming application data, unless overridden.
    virtual Orvalo::CDirectory GetUserDataFolder() const;

private:
    PMetaData mMetaData{*this};
};

} // namespace Project
