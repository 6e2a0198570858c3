// The DLL as a file that is dropped into a host's plug-in folder.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "standin/Text.h"

namespace Testing {
namespace {

// Examines the loaded DLL through the headers that Windows maps with it, and runs the filter in
// sequences that would show state left behind. At and Directory turn the image's relative
// addresses into pointers, on which the export and import tests walk the tables. Those pointers
// hold only while the fixture's mPlugin keeps the DLL loaded.
class Module : public FilterTest {
protected:
    // This takes no reference to the module, so asking does not keep it loaded, and it gives null
    // once the DLL is gone. CanBeUnloadedAndLoadedAgain relies on both.
    static HMODULE Handle() { return ::GetModuleHandleW(L"Aplanis.tvf"); }

    template <typename Structure>
    static const Structure* At(DWORD address)
    {
        // A module handle is the address at which the image begins, and addresses in its headers
        // count from there.
        return reinterpret_cast<const Structure*>(reinterpret_cast<const char*>(Handle()) + address);
    }

    template <typename Structure>
    static const Structure* Directory(int kind)
    {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<Structure>(headers->OptionalHeader.DataDirectory[kind].VirtualAddress);
    }
};

TEST_F(Module, ExportsItsEntryPointAlone)
{
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    ASSERT_EQ(exports->NumberOfFunctions, 1u);
    // Two steps: AddressOfNames leads to an array of addresses, and its first element leads to the
    // name itself.
    EXPECT_STREQ(At<char>(*At<DWORD>(exports->AddressOfNames)), "EntryFI");
}

TEST_F(Module, ImportsOnlyWhatWindowsHas)
{
    const std::string windowsOwn[] = {"advapi32", "bcrypt",   "comctl32", "comdlg32", "crypt32",
                                      "gdi32",    "kernel32", "msimg32",  "msvcrt",   "ole32",
                                      "shell32",  "shlwapi",  "user32",   "uxtheme",  "ws2_32"};
    const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    // The table ends with an entry whose Name is zero. Were that the first one, the loop would
    // check nothing and pass.
    ASSERT_NE(import->Name, 0u);
    for (; import->Name != 0; ++import) {
        const char* name = At<char>(import->Name);
        const auto isIt = [&](const std::string& each) { return StandIn::EqualsIgnoringCase(name, each + ".dll"); };
        EXPECT_TRUE(std::ranges::any_of(windowsOwn, isIt)) << name;
    }
}

TEST_F(Module, CarriesNothingFromOneRunToTheNext)
{
    const Shot lens = {{.k1 = -0.2}};
    Install({lens});
    mOptions.xmpPacket = MetadataText(24);
    Set({"LnAs=0", "LnRa=9"});
    const Picture first = Waves(150, 100);
    EXPECT_TRUE(IsCorrectionOf(Filter(first).picture, first, {.lens = lens, .degrees = 9}));

    // Metadata, descriptor, size and format all change for the second run, so a lens or an angle
    // kept from the first would show in its pixels.
    mOptions.xmpPacket.clear();
    mOptions.descriptor.emplace();
    Set({"LnAs=0", "LnHp=9"});
    const Picture second = Waves(70, 140, {1, true, 16});
    EXPECT_TRUE(IsCorrectionOf(Filter(second).picture, second, {.horizontal = 9}));
}

TEST_F(Module, CanBeUnloadedAndLoadedAgain)
{
    EXPECT_TRUE(Filter(Waves(9, 9)).IsAccepted());
    mPlugin.reset();
    EXPECT_FALSE(Handle());
    mPlugin.emplace(BuiltFile("Aplanis.tvf"));
    EXPECT_TRUE(Filter(Waves(9, 9)).IsAccepted());
}

} // namespace
} // namespace Testing
