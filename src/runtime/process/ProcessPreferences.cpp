// Where the process keeps its blob of preferences: in a file, or in a value under the user's part of the registry.
#include "runtime/process/Process.h"

#include "runtime/UniqueHandle.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/MemoryContainer.h"
#include "runtime/io/WholeFile.h"

namespace Orvalo {
namespace {

using RegistryKey = UniqueHandle<HKEY, ::RegCloseKey>;

// Registry functions return their status instead of setting the thread's last error, so it is the
// status itself that is passed on.
void Check(LSTATUS status)
{
    CSystemError::ThrowIfError(static_cast<uint32_t>(status));
}

// With `kCreate` a missing key is made, along with any missing keys above it; otherwise it ends in
// `Check` as an exception. The handle is wrapped only after `Check` has passed, so a failed call
// leaves nothing to close.
RegistryKey OpenKey(const CString& keyPath, IfMissing ifMissing)
{
    const std::wstring path = Localized(keyPath).ToStdWString();
    HKEY key = nullptr;
    if (ifMissing == IfMissing::kCreate) {
        Check(::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr));
    } else {
        Check(::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key));
    }
    return RegistryKey(key);
}

void ReadRegistryValue(const PreferenceNames& names, CMemoryContainer& data)
{
    const RegistryKey key = OpenKey(names.keyPath, IfMissing::kFail);
    const std::wstring name = Localized(names.valueName).ToStdWString();
    DWORD size = 0;
    Check(::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, nullptr, &size));
    // An empty value leaves `data` as the caller passed it, which is why `ReadPreferenceData`
    // empties it beforehand.
    if (size == 0)
        return;
    data.SetSize(size);
    Check(::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, data.GetBytes().data(), &size));
    // The second query writes back how many bytes it copied, which are fewer if the value shrank
    // between the calls. One that grew no longer fits and throws.
    data.SetSize(size);
}

bool WriteRegistryValue(const PreferenceNames& names, std::span<const uint8_t> bytes)
{
    // The key is opened before the test for empty data, so even a write that answers false can
    // create it. A value stored earlier then stays as it was.
    const RegistryKey key = OpenKey(names.keyPath, IfMissing::kCreate);
    if (bytes.empty())
        return false;
    const std::wstring name = Localized(names.valueName).ToStdWString();
    Check(::RegSetValueExW(key.get(), name.c_str(), 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())));
    return true;
}

CFile PreferencesFile(const CProcess& process, const PreferenceNames& names)
{
    return CFile(process.GetPreferencesFolder(), EntryName::FromKey(names.fileName));
}

void ReadFileContents(const CFile& file, CMemoryContainer& data)
{
    const CMemoryBlock contents = ReadWholeFile(file);
    data.Write(contents.GetBytes().data(), contents.GetSize());
}

} // namespace

CDirectory CProcess::GetPreferencesFolder() const
{
    return CDirectory::ConstructSpecialFolder(SpecialFolder::kRoamingAppData);
}

// Failing to read and finding nothing give the same answer, false with an empty container, so
// callers cannot tell a missing blob from an empty one.
bool CProcess::ReadPreferenceData(const PreferenceNames& names, CMemoryContainer& data, PreferenceStore store) const
{
    data.SetSize(0);
    try {
        if (store == PreferenceStore::kRegistry)
            ReadRegistryValue(names, data);
        else
            ReadFileContents(PreferencesFile(*this, names), data);
    } catch (...) {
        // Drops what a failed read left behind. The registry path sizes the container before it
        // fills it, and those bytes would otherwise count as data below.
        data.SetSize(0);
    }
    data.SetReadPosition(0);
    return data.GetSize() != 0;
}

bool CProcess::WritePreferenceData(const PreferenceNames& names, const CMemoryContainer& data,
                                   PreferenceStore store) const
{
    // No exception leaves here; each becomes false. Empty data differs by store: the registry path
    // refuses it, while the file path passes it on and answers true.
    try {
        if (store == PreferenceStore::kRegistry)
            return WriteRegistryValue(names, data.GetBytes());
        ReplaceFileContents(PreferencesFile(*this, names), data.GetBytes());
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Orvalo
