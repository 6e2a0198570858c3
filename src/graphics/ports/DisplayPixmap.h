// A pixmap of one plane whose memory is a DIB section, so that the pixel kernels write straight into what GDI draws
// from. It has that memory only while it is attached to an image port.
#pragma once

#include "graphics/GdiHandles.h"
#include "pixels/BasicPixmap.h"

namespace Orvalo {

class CImagePort;

class CDisplayPixmap : public CBasicPixmap {
public:
    // A 32-bit sample is the bytes blue, green, red and alpha; a smaller one is an index into the port's palette.
    CDisplayPixmap(int32_t bitsPerSample, int32_t width, int32_t height);
    ~CDisplayPixmap() override;

    // Null detaches. The pixels are not kept, and the port must outlive the attachment.
    void AttachToPort(CImagePort* port);

    HBITMAP GetSection() const { return mSection.bitmap.get(); }
    // Waits for GDI to finish what it is drawing.
    uint8_t* GetBaseAddress() const override;

private:
    struct Section {
        BitmapHandle bitmap;
        void* bits = nullptr;
    };

    void ResizeStorage(CPoint size) override;
    Section CreateSection(const CImagePort& port, CPoint size) const;
    void Detach();

    CImagePort* mPort = nullptr;
    Section mSection;
};

} // namespace Orvalo
