/*
 * Turns a name into a file name only after checking it, then writes the profile there as XMP. The
 * helpers serve that check alone, and it runs before the folder is created, so a refused name
 * causes no file work.
 */
#include "correction/storage/DownloadedProfiles.h"

#include "correction/CorrectionRun.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/WholeFile.h"

using namespace Orvalo;

namespace Project {
namespace {

// In any folder and with any extension, Windows takes these for devices.
bool IsDeviceName(CString name)
{
    name.MakeUpper();
    std::wstring stem = name.ToStdWString();
    // Only what precedes the first dot counts, less trailing spaces: "con .tar" gives "CON" and is
    // refused. A stem of spaces alone becomes empty, since npos + 1 wraps to 0.
    stem = stem.substr(0, stem.find(L'.'));
    stem.erase(stem.find_last_not_of(L' ') + 1);

    constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    constexpr std::wstring_view kPortNumbers = L"0123456789\u00B9\u00B2\u00B3";
    const bool isPort = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
                        kPortNumbers.find(stem.back()) != kPortNumbers.npos;
    return isPort || std::ranges::count(kDevices, stem) > 0;
}

bool IsPlainFileName(const CString& name)
{
    // Bytes are taken unsigned, or those of non-ASCII letters could be negative and count as
    // control characters.
    const auto isForbidden = [](unsigned char c) {
        constexpr unsigned char kDelete = 0x7F;
        return c < ' ' || c == kDelete || c == '/' || c == '\\' || c == ':';
    };
    return name.IsNotEmpty() && std::ranges::none_of(name.GetUtf8Bytes(), isForbidden) && !IsDeviceName(name);
}

} // namespace

std::string SaveDownloadedProfile(const PCorrectionRun& run, const CString& name, const TLensCameraProfiles& profiles)
{
    CSystemError::ThrowIfFailedWithCode(IsPlainFileName(name), CSystemError::kInvalidName);
    const CDirectory folder = CDirectory::ConstructChild(
        run.GetLensProfileFolder(), "$$$/private/DataBase/AplanisInstalled=Downloaded", IfMissing::kCreate);
    const CFile file(folder, EntryName::Literal(name + ".qvp"));
    ReplaceFileContents(file, profiles.ToXmp());
    return std::string(file.GetPath().GetUtf8Bytes());
}

} // namespace Project
