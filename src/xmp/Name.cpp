#include "xmp/Name.h"

namespace Xmp {
namespace {

// A URI without a host, or with nothing after it, stands for itself.
std::string_view PathOf(std::string_view uri)
{
    constexpr std::string_view kBeforeHost = "://";
    const size_t scheme = uri.find(kBeforeHost);
    const size_t path = scheme == uri.npos ? uri.npos : uri.find('/', scheme + kBeforeHost.size());
    return path == uri.npos ? uri : uri.substr(path);
}

} // namespace

bool Namespace::Matches(std::string_view otherUri) const
{
    return PathOf(uri) == PathOf(otherUri);
}

} // namespace Xmp
