#include "online/client/XmlDocument.h"

#include <expat.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace tvclientlib {

namespace {

// A tree is copied and destroyed by recursion, so a server must not be free to choose its depth.
constexpr size_t kDeepestNesting = 256;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

} // namespace

class XmlTreeBuilder {
public:
    XmlNode Parse(std::string_view text)
    {
        // Expat counts a buffer's bytes in an int, so a longer text is one that cannot be read.
        if (!mParser || text.size() > size_t{std::numeric_limits<int>::max()})
            return {};
        XML_SetUserData(mParser.get(), this);
        XML_SetElementHandler(mParser.get(), Call<&XmlTreeBuilder::Open>, Call<&XmlTreeBuilder::Close>);
        XML_SetCharacterDataHandler(mParser.get(), Call<&XmlTreeBuilder::AddText>);
        XML_Parse(mParser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
        return std::move(mRoot);
    }

private:
    // No exception may pass through Expat, which may still deliver an event or two after it has been stopped.
    template <auto Handler, typename... Arguments>
    static void Call(void* self, Arguments... arguments)
    {
        auto& builder = *static_cast<XmlTreeBuilder*>(self);
        try {
            if (!builder.mStopped)
                (builder.*Handler)(arguments...);
        } catch (...) {
            builder.Stop();
        }
    }

    void Stop()
    {
        mStopped = true;
        XML_StopParser(mParser.get(), XML_FALSE);
    }

    void Open(const XML_Char* name, const XML_Char** attributes)
    {
        if (mOpenElements.size() == kDeepestNesting)
            return Stop();
        XmlNode& node = mOpenElements.emplace_back();
        node.mName = name;
        for (; *attributes; attributes += 2)
            node.mAttributes.emplace(attributes[0], attributes[1]);
    }

    void Close(const XML_Char*)
    {
        XmlNode node = std::move(mOpenElements.back());
        mOpenElements.pop_back();
        if (mOpenElements.empty())
            mRoot = std::move(node);
        else
            mOpenElements.back().mChildren.push_back(std::move(node));
    }

    void AddText(const XML_Char* piece, int length)
    {
        mOpenElements.back().mText += Trimmed({piece, static_cast<size_t>(length)});
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> mParser{XML_ParserCreate(nullptr), XML_ParserFree};
    std::vector<XmlNode> mOpenElements;
    XmlNode mRoot;
    bool mStopped = false;
};

std::string XmlNode::GetAttribute(const std::string& name) const
{
    const auto attribute = mAttributes.find(name);
    return attribute == mAttributes.end() ? "" : attribute->second;
}

std::vector<XmlNode> XmlNode::GetChildrenByName(std::string_view name) const
{
    std::vector<XmlNode> found;
    std::ranges::copy_if(mChildren, std::back_inserter(found),
                         [&](const XmlNode& child) { return child.mName == name; });
    return found;
}

const XmlNode& XmlNode::GetChild(std::string_view name) const
{
    static const XmlNode kNone;
    const auto child = std::ranges::find(mChildren, name, &XmlNode::mName);
    return child == mChildren.end() ? kNone : *child;
}

XmlDocument::XmlDocument(std::string_view text) : mRoot(XmlTreeBuilder().Parse(text)) {}

} // namespace tvclientlib
