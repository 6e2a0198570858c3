/*
 * Puts lens profiles and picture metadata together as RDF text, purely by joining strings. Small
 * helpers write attributes and elements, and the model functions build on them. ProfileText nests
 * each shot's models in a list item, while MetadataText puts everything into the attributes of a
 * single description.
 */
#include "support/TestLenses.h"

#include <sstream>

namespace Testing {
namespace {

template <typename Value>
std::string Attribute(std::string_view name, const Value& value)
{
    std::ostringstream text;
    // Seventeen significant digits bring a double back exactly when it is read: 0.8 is written as
    // 0.80000000000000004, and 24 stays 24.
    text.precision(17);
    text << ' ' << name << "=\"" << value << '"';
    return text.str();
}

std::string Element(const std::string& name, const std::string& attributes, const std::string& children = "")
{
    return '<' + name + "><rdf:Description" + attributes + '>' + children + "</rdf:Description></" + name + ">\n";
}

std::string Document(const std::string& attributes, const std::string& children = "")
{
    return R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description)" + attributes + '>' +
           children + "</rdf:Description></rdf:RDF>";
}

std::string Prefix(const std::string& prefix, const std::string& path)
{
    return Attribute("xmlns:" + prefix, "http://ns.corvane.example" + path);
}

// The digit is added to the term's name, so "c:VignetteModelParam" gives c:VignetteModelParam1 to
// 3. Fall-off uses this function directly and therefore carries neither a scale factor nor
// tangential terms.
std::string RadialAttributes(const LensModel& model, const std::string& term)
{
    return Attribute("c:ImageXCenter", model.centerX) + Attribute("c:ImageYCenter", model.centerY) +
           Attribute("c:FocalLengthX", model.focalX) + Attribute("c:FocalLengthY", model.focalY) +
           Attribute(term + '1', model.k1) + Attribute(term + '2', model.k2) + Attribute(term + '3', model.k3);
}

std::string ModelAttributes(const LensModel& model)
{
    const std::string radial =
        RadialAttributes(model, "c:RadialDistortParam") + Attribute("c:ScaleFactor", model.scale);
    // The tangential terms are written both or not at all: with p1 = 0.001 and p2 = 0, the second
    // appears as 0.
    if (model.p1 == 0 && model.p2 == 0)
        return radial;
    return radial + Attribute("c:TangentialDistortParam1", model.p1) + Attribute("c:TangentialDistortParam2", model.p2);
}

std::string ModelsOf(const Shot& shot)
{
    std::string children;
    if (shot.fringes) {
        // The red and blue models are written just as the shot gives them. Nothing is worked out
        // relative to green, although the element names mention it.
        children = Element("c:ChromaticGreenModel", ModelAttributes(shot.fringes->green)) +
                   Element("c:ChromaticRedGreenModel", ModelAttributes(shot.fringes->red)) +
                   Element("c:ChromaticBlueGreenModel", ModelAttributes(shot.fringes->blue));
    }
    if (shot.vignette)
        children += Element("c:VignetteModel", RadialAttributes(*shot.vignette, "c:VignetteModelParam"));
    // The fringe and fall-off models become children of the geometry's description, not its
    // siblings.
    return Element(shot.isFisheye ? "c:FisheyeModel" : "c:PerspectiveModel",
                   Attribute("c:Version", 2) + ModelAttributes(shot.geometry), children);
}

} // namespace

std::string ProfileText(const std::vector<Shot>& shots, const Camera& camera)
{
    // What all shots share is repeated in each item. The picture size matches the default bounds
    // of MemoryRun, and otherAttributes is inserted as it stands, so it has to be complete
    // attribute text.
    const std::string common = Attribute("c:Make", camera.make) + Attribute("c:Model", camera.model) +
                               Attribute("c:Lens", camera.lens) + Attribute("c:SensorFormatFactor", camera.cropFactor) +
                               Attribute("c:ImageWidth", 3000) + Attribute("c:ImageLength", 2000) + ' ' +
                               camera.otherAttributes;
    std::string items;
    for (const Shot& shot : shots)
        items += Element("rdf:li", common + Attribute("c:FocalLength", shot.millimetres), ModelsOf(shot));
    return Document(Prefix("t", "/tavenir/1.0/") + Prefix("c", "/tavenir/1.0/camera-profile"),
                    "<t:CameraProfiles><rdf:Seq>" + items + "</rdf:Seq></t:CameraProfiles>");
}

std::string MetadataText(int millimetres, const Camera& camera)
{
    // The 35 mm equivalent follows from the crop factor: 24 mm at 1.5 gives 36.
    return Document(Prefix("tiff", "/tiff/1.0/") + Prefix("exif", "/exif/1.0/") + Prefix("aux", "/exif/1.0/aux/") +
                    Attribute("tiff:Make", camera.make) + Attribute("tiff:Model", camera.model) +
                    Attribute("aux:Lens", camera.lens) + Attribute("exif:FocalLength", millimetres) +
                    Attribute("exif:FocalLengthIn35mmFilm", millimetres * camera.cropFactor));
}

} // namespace Testing
