// A small tree of XML elements. What is asked for and not there is empty, so a walk needs no checks on its way.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tvclientlib {

class XmlNode {
public:
    // With its prefix, if it has one.
    const std::string& GetName() const { return mName; }
    // The element's own text. White space is lost at its ends, around line breaks and around references.
    const std::string& GetText() const { return mText; }
    std::string GetAttribute(const std::string& name) const;

    const std::vector<XmlNode>& GetChildren() const { return mChildren; }
    std::vector<XmlNode> GetChildrenByName(std::string_view name) const;
    // The first of that name.
    const XmlNode& GetChild(std::string_view name) const;

private:
    friend class XmlTreeBuilder;

    std::string mName;
    std::string mText;
    std::map<std::string, std::string> mAttributes;
    std::vector<XmlNode> mChildren;
};

class XmlDocument {
public:
    // The root is empty unless the text is sound up to the end of its outermost element.
    explicit XmlDocument(std::string_view text);

    const XmlNode& GetRoot() const { return mRoot; }

private:
    XmlNode mRoot;
};

} // namespace tvclientlib
