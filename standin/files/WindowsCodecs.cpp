#include "standin/BadInput.h"
#include "standin/files/Codecs.h"

#include <algorithm>
#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

namespace StandIn {
namespace {

using Microsoft::WRL::ComPtr;

// The imaging factory, with COM running for as long as it lives. It is also the judge of results.
class Imaging {
public:
    explicit Imaging(const char* complaint) : mComplaint(complaint)
    {
        Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&mFactory)));
    }

    IWICImagingFactory* operator->() const { return mFactory.Get(); }

    void Check(HRESULT result) const
    {
        if (FAILED(result))
            throw BadInput(mComplaint);
    }

private:
    struct Com {
        const HRESULT result = ::CoInitialize(nullptr);

        ~Com()
        {
            if (SUCCEEDED(result))
                ::CoUninitialize();
        }
    };

    const char* mComplaint;
    Com mCom;
    ComPtr<IWICImagingFactory> mFactory;
};

struct Layout {
    const GUID* stored;
    const GUID* wanted;
    PixelFormat format;
};

// Windows has blue first in 8-bit colour, and red first in 16-bit colour.
Layout LayoutFor(const GUID& stored)
{
    const Layout layouts[] = {
        {&GUID_WICPixelFormatBlackWhite, &GUID_WICPixelFormat8bppGray, {1, false, 8}},
        {&GUID_WICPixelFormat8bppGray, &GUID_WICPixelFormat8bppGray, {1, false, 8}},
        {&GUID_WICPixelFormat16bppGray, &GUID_WICPixelFormat16bppGray, {1, false, 16}},
        {&GUID_WICPixelFormat32bppBGRA, &GUID_WICPixelFormat32bppBGRA, {3, true, 8}},
        {&GUID_WICPixelFormat32bppPBGRA, &GUID_WICPixelFormat32bppBGRA, {3, true, 8}},
        {&GUID_WICPixelFormat48bppRGB, &GUID_WICPixelFormat48bppRGB, {3, false, 16}},
        {&GUID_WICPixelFormat64bppRGBA, &GUID_WICPixelFormat64bppRGBA, {3, true, 16}},
        {&GUID_WICPixelFormat64bppPRGBA, &GUID_WICPixelFormat64bppRGBA, {3, true, 16}},
    };
    const auto* layout = std::ranges::find_if(layouts, [&](const Layout& each) { return *each.stored == stored; });
    return layout != std::end(layouts) ? *layout : Layout{&stored, &GUID_WICPixelFormat24bppBGR, {3, false, 8}};
}

void SwapRedAndBlue(uint8_t* row, int32_t width, const PixelFormat& format)
{
    if (format.colorPlanes != 3 || format.bits != 8)
        return;
    for (int32_t x = 0; x < width; ++x, row += format.PixelBytes())
        std::swap(row[0], row[2]);
}

} // namespace

Picture DecodeWithWindows(std::string_view bytes)
{
    const Imaging imaging("is damaged, or of a kind that Windows cannot decode");
    ComPtr<IWICStream> stream;
    imaging.Check(imaging->CreateStream(&stream));
    imaging.Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), bytes.size()));
    ComPtr<IWICBitmapDecoder> decoder;
    imaging.Check(imaging->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    ComPtr<IWICBitmapFrameDecode> frame;
    imaging.Check(decoder->GetFrame(0, &frame));

    UINT width, height;
    GUID stored;
    imaging.Check(frame->GetSize(&width, &height));
    imaging.Check(width <= INT32_MAX && height <= INT32_MAX ? frame->GetPixelFormat(&stored) : E_FAIL);
    const Layout layout = LayoutFor(stored);
    ComPtr<IWICBitmapSource> source;
    imaging.Check(::WICConvertBitmapSource(*layout.wanted, frame.Get(), &source));

    Picture picture(width, height, layout.format);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const WICRect row = {0, y, picture.Width(), 1};
        imaging.Check(source->CopyPixels(&row, picture.RowBytes(), picture.RowBytes(), picture.Pixel(0, y)));
        SwapRedAndBlue(picture.Pixel(0, y), picture.Width(), layout.format);
    }
    return picture;
}

} // namespace StandIn
