/*
 * Decodes a picture held in memory through the Windows Imaging Component into 8-bit grey or RGB.
 * Imaging starts COM, makes the factory and turns a failed HRESULT into BadInput with its one
 * complaint. DecodeWithWindows goes from stream to decoder, first frame and converter, checking
 * each result, then copies the rows one at a time and puts colour into red-first order.
 */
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

        // CoInitialize succeeds with S_FALSE where the thread already runs COM, and that call
        // needs its CoUninitialize too; a failed one must have none.
        ~Com()
        {
            if (SUCCEEDED(result))
                ::CoUninitialize();
        }
    };

    const char* mComplaint;
    // Declared ahead of the factory, so that COM starts before the factory is made and stops only
    // after it is released.
    Com mCom;
    ComPtr<IWICImagingFactory> mFactory;
};

struct Layout {
    const GUID* stored;
    const GUID* wanted;
    PixelFormat format;
};

// A JPEG is grey, or else colour, which Windows gives blue first.
Layout LayoutFor(const GUID& stored)
{
    if (stored == GUID_WICPixelFormat8bppGray)
        return {&stored, &GUID_WICPixelFormat8bppGray, {1, false, 8}};
    return {&stored, &GUID_WICPixelFormat24bppBGR, {3, false, 8}};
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
    // The stream reads these bytes in place, so they have to last as long as the decoding; the
    // cast only meets the parameter's type.
    imaging.Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), bytes.size()));
    ComPtr<IWICBitmapDecoder> decoder;
    imaging.Check(imaging->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    ComPtr<IWICBitmapFrameDecode> frame;
    imaging.Check(decoder->GetFrame(0, &frame));

    UINT width, height;
    GUID stored;
    imaging.Check(frame->GetSize(&width, &height));
    // A side over INT32_MAX ends like a failed call, since the rows and columns below are counted
    // in int32_t.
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
