#include "support/online/ProfileService.h"

#include <cctype>

namespace Testing {

namespace {

// Percent-encodes all but letters, digits and the given punctuation.
std::string Escape(std::string_view text, std::string_view kept)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || kept.find(static_cast<char>(c)) != kept.npos)
            escaped += static_cast<char>(c);
        else
            escaped += {'%', kHexDigits[c / 16], kHexDigits[c % 16]};
    }
    return escaped;
}

std::string KeyText(std::string_view text)
{
    return Escape(text, "*");
}

std::string PathSegment(std::string_view text)
{
    return Escape(text, "-._~");
}

Reply Success(const std::string& content)
{
    return {.body = "<?xml version=\"1.0\"?>\n<response status=\"ok\">\n" + content + "\n</response>\n"};
}

} // namespace

Reply ProfileService::operator()(const ReceivedRequest& request) const
{
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (path == "/v1.0/keys.xml") {
        std::string list;
        for (const auto& [name, value] : keys)
            list += "<key id=\"" + KeyText(name) + "\">" + KeyText(value) + "</key>\n";
        return Success("<keys>\n" + list + "</keys>");
    }
    if (path == "/v1.0/profiles.xml")
        return Success("<profile id=\"" + account + "\"/>");
    for (const auto& [id, content] : assets) {
        if (path == "/v1.0/accounts/" + PathSegment(account) + "/assets/" + PathSegment(id))
            return {.body = content};
    }
    return {.status = 404};
}

} // namespace Testing
