// Lenses as plain numbers, and the profile files and metadata that describe them. This shares no code with the
// plug-in's own models, reader or writer, so that tests can hold those against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Testing {

// The centre is in fractions of the picture's sides, and the focal lengths in units of its longer side.
struct LensModel {
    double k1 = 0, k2 = 0, k3 = 0; // the radial terms, of distortion or of fall-off
    double p1 = 0, p2 = 0;
    double scale = 1;
    double centerX = 0.5, centerY = 0.5;
    double focalX = 0.8, focalY = 0.8;
};

struct Fringes {
    LensModel green, red, blue;
};

// What a lens does at one focal length.
struct Shot {
    LensModel geometry;
    std::optional<Fringes> fringes;
    std::optional<LensModel> vignette;
    bool isFisheye = false;
    double millimetres = 24;
};

struct Camera {
    std::string make = "Corvane";
    std::string model = "T1";
    std::string lens = "20-60mm";
    double cropFactor = 1;
    std::string otherAttributes; // of a profile's shots, with the prefix "c"
};

// A profile measured on landscape pictures.
std::string ProfileText(const std::vector<Shot>& shots, const Camera& camera = {});
std::string MetadataText(int millimetres, const Camera& camera = {});

} // namespace Testing
