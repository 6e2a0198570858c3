/*
 * Parses a whole XML text with Expat into a tree of elements. ParseXml makes a TreeBuilder for
 * each text, as one builder serves a single parse. Expat calls the handlers in document order;
 * they fill mRoot, while mOpen holds the path from the root to the element now open. A handler's
 * exception waits in mFailure until Expat has returned.
 */
#include "xmp/Xml.h"

#include "xmp/Error.h"

#include <expat.h>

#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>

namespace Xmp {
namespace {

// The XMP reader walks the tree recursively, so this also bounds its use of the stack. The 129th
// level is refused.
constexpr size_t kMaxDepth = 128;

// Expat joins a name's URI, local part and prefix with this character, which XML cannot contain.
constexpr char kNameSeparator = '\x01';

// Three shapes arrive: a local name alone if there is no namespace, URI and local part under a
// default namespace, and all three parts with a prefix.
XmlName SplitName(std::string_view joined)
{
    const size_t first = joined.find(kNameSeparator);
    if (first == joined.npos)
        return {"", std::string(joined), ""};

    const std::string_view rest = joined.substr(first + 1);
    const size_t second = rest.find(kNameSeparator);
    return {std::string(joined.substr(0, first)), std::string(rest.substr(0, second)),
            std::string(second == rest.npos ? "" : rest.substr(second + 1))};
}

// Expat reports some of its failed allocations as faults of the text (an unbound prefix, for one), so its memory is
// watched: spent memory says nothing of the packet, which must not be taken for a damaged one. There is one thread.
bool gParserOutOfMemory = false;

void* WatchedAllocate(size_t size)
{
    void* memory = std::malloc(size);
    // A null result for size 0 is no failure. The flag stays set until Build clears it, however
    // Expat reports the loss.
    gParserOutOfMemory |= !memory && size != 0;
    return memory;
}

void* WatchedReallocate(void* memory, size_t size)
{
    void* moved = std::realloc(memory, size);
    gParserOutOfMemory |= !moved && size != 0;
    return moved;
}

constexpr XML_Memory_Handling_Suite kWatchedMemory = {WatchedAllocate, WatchedReallocate, std::free};
constexpr XML_Char kNameSeparators[] = {kNameSeparator, '\0'};

class TreeBuilder {
public:
    TreeBuilder() : mParser(XML_ParserCreate_MM(nullptr, &kWatchedMemory, kNameSeparators), XML_ParserFree)
    {
        if (!mParser)
            throw std::bad_alloc();
        XML_SetUserData(mParser.get(), this);
        XML_SetReturnNSTriplet(mParser.get(), XML_TRUE);
        XML_SetElementHandler(mParser.get(), Callback<&TreeBuilder::OnStart>, Callback<&TreeBuilder::OnEnd>);
        XML_SetCharacterDataHandler(mParser.get(), Callback<&TreeBuilder::OnText>);
        XML_SetStartDoctypeDeclHandler(mParser.get(), Callback<&TreeBuilder::OnDoctype>);
    }

    XmlElement Build(std::string_view text)
    {
        if (text.size() > size_t{std::numeric_limits<int>::max()})
            throw Error("the packet is too large");

        gParserOutOfMemory = false;
        const XML_Status status = XML_Parse(mParser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
        // Tested before the status, since a stopped parser reports only that it was aborted, which
        // would hide the real cause.
        if (mFailure)
            std::rethrow_exception(mFailure);
        if (status != XML_STATUS_OK) {
            const XML_Error error = XML_GetErrorCode(mParser.get());
            if (gParserOutOfMemory || error == XML_ERROR_NO_MEMORY)
                throw std::bad_alloc();
            throw Error(XML_ErrorString(error));
        }
        return std::move(mRoot);
    }

private:
    // An exception must not unwind through Expat: it stops the parser, and Build throws it again.
    template <auto Handler, typename... Arguments>
    static void Callback(void* userData, Arguments... arguments) noexcept
    {
        TreeBuilder& builder = *static_cast<TreeBuilder*>(userData);
        // Expat may still make a call after being stopped, such as the end of an empty element
        // whose start failed. OnEnd would then remove an entry that was never added.
        if (builder.mFailure)
            return;
        try {
            (builder.*Handler)(arguments...);
        } catch (...) {
            builder.mFailure = std::current_exception();
            XML_StopParser(builder.mParser.get(), XML_FALSE);
        }
    }

    void OnStart(const char* name, const char** attributes)
    {
        if (mOpen.size() >= kMaxDepth)
            throw Error("elements are nested too deeply");

        // Growing `children` may move the earlier siblings, but those are closed, so no pointer in
        // mOpen refers to them.
        XmlElement& element = mOpen.empty() ? mRoot : mOpen.back()->children.emplace_back();
        element.name = SplitName(name);
        for (; *attributes; attributes += 2)
            element.attributes.push_back({SplitName(attributes[0]), attributes[1]});
        mOpen.push_back(&element);
    }

    void OnEnd(const char*) { mOpen.pop_back(); }
    // Expat may deliver one text in several pieces, so they are appended. Text on both sides of a
    // child element runs together.
    void OnText(const char* text, int length) { mOpen.back()->text.append(text, static_cast<size_t>(length)); }
    // This comes before any declaration inside the DOCTYPE is read, so a text cannot define
    // entities of its own.
    void OnDoctype(const char*, const char*, const char*, int) { throw Error("a DOCTYPE is not allowed"); }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> mParser;
    XmlElement mRoot;
    std::vector<XmlElement*> mOpen;
    std::exception_ptr mFailure;
};

} // namespace

XmlElement ParseXml(std::string_view text)
{
    return TreeBuilder().Build(text);
}

} // namespace Xmp
