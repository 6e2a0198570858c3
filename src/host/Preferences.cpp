#include "host/Preferences.h"

#include "runtime/FourCC.h"
#include "runtime/io/MemoryContainer.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr uint32_t kSignature = FourCC("Orvl");
constexpr uint32_t kSwappedSignature = FourCC("lvrO");
constexpr uint32_t kCreator = FourCC("Apln");
constexpr uint32_t kEndOfChunks = 0;
constexpr uint64_t kHeaderSize = 20;

// A header is these two codes, a reserved word, the version, and the length of what follows.
struct Tag {
    uint32_t owner;
    uint32_t kind;
    uint32_t version;

    bool operator==(const Tag&) const = default;
};

constexpr Tag kBlobTag{kSignature, kCreator, 1};
constexpr Tag kFlagsTag{kCreator, FourCC("DFlg"), 0};
constexpr Tag kPlacementTag{kCreator, FourCC("DLoc"), 0};
constexpr Tag kSettingsTag{kCreator, FourCC("BSet"), static_cast<uint32_t>(SettingsBodyVersion::kCurrent)};

struct Header {
    Tag tag;
    uint32_t length;
};

// The first word has been read already, since it decides whether there is more.
Header ReadRestOfHeader(CStream& stream, uint32_t owner)
{
    const uint32_t kind = stream.GetUInt32();
    stream.SkipRead(sizeof(uint32_t));
    return {{owner, kind, stream.GetUInt32()}, stream.GetUInt32()};
}

void WriteTagged(CStream& stream, const Tag& tag, auto writeData)
{
    CMemoryContainer data;
    writeData(data);
    stream.WriteUInt32(tag.owner).WriteUInt32(tag.kind).WriteUInt32(0).WriteUInt32(tag.version);
    stream.WriteUInt32(static_cast<uint32_t>(data.GetSize())).WriteContainer(data);
}

// Also sets the blob to its writer's byte order.
bool ReadBlobHeader(CContainer& blob)
{
    if (blob.GetRemaining() <= kHeaderSize)
        return false;

    const uint32_t signature = blob.GetUInt32();
    if (signature == kSwappedSignature)
        blob.SetSwap(!blob.GetSwap());
    else if (signature != kSignature)
        return false;

    const Header header = ReadRestOfHeader(blob, kSignature);
    return header.tag == kBlobTag && header.length > sizeof kEndOfChunks;
}

// Settings holding a real that is no number are damage, and are passed over as a chunk of another version is.
void ReadRememberedSettings(CContainer& blob, PCorrectionSettings& remembered)
{
    PCorrectionSettings read = remembered;
    read.Read(blob);
    if (read.HasFiniteValues())
        remembered = std::move(read);
}

} // namespace

void PPreferences::Read(CContainer& blob)
{
    if (!ReadBlobHeader(blob))
        return;

    for (uint32_t owner = blob.GetUInt32(); owner != kEndOfChunks; owner = blob.GetUInt32()) {
        const Header chunk = ReadRestOfHeader(blob, owner);
        const uint64_t end = blob.GetPosition() + chunk.length;
        if (chunk.tag == kFlagsTag)
            dialogFlags = Flags<DialogFlag>::FromBits(blob.GetUInt32());
        else if (chunk.tag == kPlacementTag)
            dialogPlacement.Read(blob);
        else if (chunk.tag == kSettingsTag)
            ReadRememberedSettings(blob, rememberedSettings);
        blob.SetReadPosition(end);
    }
}

CMemoryContainer PPreferences::ToBlob() const
{
    CMemoryContainer blob;
    WriteTagged(blob, kBlobTag, [this](CContainer& chunks) {
        WriteTagged(chunks, kFlagsTag, [this](CContainer& data) { data.WriteUInt32(dialogFlags.Bits()); });
        WriteTagged(chunks, kPlacementTag, [this](CContainer& data) { dialogPlacement.Write(data); });
        WriteTagged(chunks, kSettingsTag, [this](CContainer& data) { rememberedSettings.Write(data); });
        chunks.WriteUInt32(kEndOfChunks);
    });
    return blob;
}

} // namespace Project
