// Picture files: PNG, JPEG and TIFF in, PNG and JPEG out. Failures are BadInput.
#pragma once

#include "standin/Picture.h"
#include "standin/files/CarriedMetadata.h"
#include "xmp/Node.h"

#include <filesystem>
#include <string>

namespace StandIn {

struct PngChunk {
    std::string name;
    std::string data;
};

struct PictureFile {
    Picture picture;       // upright, as its camera's EXIF says
    std::string xmpPacket; // read, and never written

    // What only a PNG says of how the samples are to be shown: its sRGB, gAMA and cHRM chunks. They are carried into a
    // PNG as they are.
    std::vector<PngChunk> pngChunks;
    // What every kind says of them in a form of its own, and what the camera said of the shot.
    CarriedMetadata carried;

    // What a camera's EXIF says, as the properties of the document's XMP.
    Xmp::Node exifProperties = Xmp::Node();
};

// Thrown where the reading of a picture was cancelled.
struct ReadCancelled {};

// The kind of file is told from its contents. One that claims more pixels than it could hold, or more across or down
// than `largest`, is refused before room is made for them. `isCancelled` is asked as the picture is decoded.
PictureFile ReadPictureFile(const std::filesystem::path& file, Tavenir::Point32 largest = {INT32_MAX, INT32_MAX},
                            bool (*isCancelled)() = nullptr);

// The kind of file is told from its extension. A PNG keeps the picture's format; a JPEG has 8 bits, and white where
// the picture is transparent. Either has what is carried, in its own form.
// Says whether the file changed: not when `isCancelled`, asked as the picture is encoded and before the new file would
// replace the old, says so.
bool WritePictureFile(const std::filesystem::path& file, PictureFile contents, bool (*isCancelled)() = nullptr);
void CheckPictureWritable(const std::filesystem::path& file);
// Whether the file's kind can hold a picture of that size.
void CheckPictureFits(const std::filesystem::path& file, const Picture& picture);

} // namespace StandIn
