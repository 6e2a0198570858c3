// Metadata packets, lens-profile documents and records, all of one imaginary camera and lens.
#pragma once

#include "correction/profiles/CameraProfile.h"

#include <string>

namespace Testing {

// The prefixes are tiff, exif and aux for metadata, and t and c for profiles.
inline std::string XmpPacket(const std::string& attributes, const std::string& elements = "",
                             const std::string& host = "http://ns.corvane.example")
{
    return "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' xmlns:tiff='" + host +
           "/tiff/1.0/' xmlns:exif='" + host + "/exif/1.0/' xmlns:aux='" + host + "/exif/1.0/aux/' xmlns:t='" + host +
           "/tavenir/1.0/' xmlns:c='" + host + "/tavenir/1.0/camera-profile'><rdf:Description " + attributes + ">" +
           elements + "</rdf:Description></rdf:RDF>";
}

// The items are rdf:li elements.
inline std::string ProfileDocument(const std::string& items)
{
    return XmpPacket("", "<t:CameraProfiles><rdf:Seq>" + items + "</rdf:Seq></t:CameraProfiles>");
}

inline Project::TExifPart ImageAt(Project::Shot shot)
{
    Project::TExifPart image;
    image.Make = "Corvane";
    image.Model = "C1";
    image.Lens = "Zoom 24-105";
    image.SetImageSize(3000, 2000);
    image.FocalLength = shot.focalLength;
    image.ApertureValue = shot.apertureValue;
    image.SubjectDistance = shot.distance;
    return image;
}

template <typename Model = Project::TRadialDistortCameraModel>
std::unique_ptr<Model> ModelWith(float k1)
{
    auto model = std::make_unique<Model>();
    model->k1 = k1;
    return model;
}

// With a radial geometric model.
inline Project::TCameraProfile RecordAt(Project::Shot shot, float k1)
{
    Project::TCameraProfile record;
    record.CopyExifPart(ImageAt({shot.focalLength, shot.apertureValue, 0}));
    record.FocusDistance = shot.distance;
    record.geometricModel = ModelWith(k1);
    return record;
}

inline float K1Of(const Project::OwnedCameraModel& model)
{
    return dynamic_cast<const Project::TRadialDistortCameraModel&>(*model).k1;
}

} // namespace Testing
