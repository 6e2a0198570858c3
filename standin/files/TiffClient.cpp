#include "standin/files/TiffClient.h"

#include <algorithm>
#include <cstring>

namespace StandIn {
namespace {

TiffSource& SourceOf(thandle_t handle)
{
    return *static_cast<TiffSource*>(handle);
}

tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size)
{
    TiffSource& source = SourceOf(handle);
    const std::string_view rest = source.bytes.substr(std::min<uint64_t>(source.position, source.bytes.size()));
    const size_t count = std::min<size_t>(rest.size(), static_cast<size_t>(std::max<tmsize_t>(size, 0)));
    std::memcpy(buffer, rest.data(), count);
    source.position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t Write(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    TiffSource& source = SourceOf(handle);
    const uint64_t base = whence == SEEK_CUR ? source.position : whence == SEEK_END ? source.bytes.size() : 0;
    source.position = base + offset;
    return source.position;
}

int Close(thandle_t)
{
    return 0;
}

toff_t Size(thandle_t handle)
{
    return SourceOf(handle).bytes.size();
}

int Ignore(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

} // namespace

tmsize_t LargestTiffRequest(std::string_view bytes)
{
    // The longest lists in a directory are of strips or tiles, which take at least two bytes of the file an entry.
    constexpr tmsize_t kLeastLargestRequest = 8 << 20;
    return std::max<tmsize_t>(kLeastLargestRequest, 8 * static_cast<tmsize_t>(bytes.size()));
}

TiffOwner OpenTiff(TiffSource& source, tmsize_t largestRequest)
{
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    if (!options)
        return TiffOwner(nullptr, TIFFClose);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), largestRequest);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Ignore, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Ignore, nullptr);
    return TiffOwner(
        TIFFClientOpenExt("", "r", &source, Read, Write, Seek, Close, Size, nullptr, nullptr, options.get()),
        TIFFClose);
}

} // namespace StandIn
