// One picture of the skin, decoded from a PNG resource of the module. Copies share the pixels until one changes them.
// A resource that is missing gives an empty image; one that is damaged raises the decoder's error.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/text/String.h"

#include <memory>

namespace Orvalo {

class CMemoryPixmap;

class CImageRef {
public:
    CImageRef() = default;
    // Loads the "PNGf" resource of that name, such as "SliderGrooveLeft.png".
    explicit CImageRef(const CString& name);
    explicit CImageRef(std::unique_ptr<CMemoryPixmap> pixmap);

    // These answer whether there is an image afterwards.
    bool LoadResourceById(const wchar_t* type, uint16_t id);
    bool LoadResourceByName(const wchar_t* type, const CString& name);
    void Clear() { mPixmap.reset(); }

    bool IsEmpty() const { return !mPixmap; }
    const CMemoryPixmap* GetPixmap() const { return mPixmap.get(); }
    CPoint GetSize() const;
    int32_t GetWidth() const { return GetSize().x; }
    int32_t GetHeight() const { return GetSize().y; }

    // Multiplies the alpha, where there is one, by a value from 0 to 1.
    void SetOpacity(double opacity);

private:
    std::shared_ptr<CMemoryPixmap> mPixmap;
};

} // namespace Orvalo
