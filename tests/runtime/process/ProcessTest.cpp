#include "runtime/io/MemoryContainer.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "runtime/system/Service.h"
#include "support/FailingCalls.h"
#include "support/FrameworkScope.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using testing::ElementsAre;

namespace {

// A history of one step.
struct History final : CUndoHandler {
    bool CanUndo() const override { return isDone; }
    bool CanRedo() const override { return !isDone; }
    std::optional<CString> GetUndoText() const override { return TextIf(CanUndo(), "Undo Crop"); }
    std::optional<CString> GetRedoText() const override { return TextIf(CanRedo(), "Redo Crop"); }
    bool IsUndoNext() const override { return isDone; }
    void Undo() override { UndoRedo(); }
    void Redo() override { UndoRedo(); }
    void UndoRedo() override { isDone = !isDone; }

    static std::optional<CString> TextIf(bool possible, CString text)
    {
        return possible ? std::optional(text) : std::nullopt;
    }

    bool isDone = true;
};

struct MenuItem final : CUpdatableMenuItem {
    void SetEnabled(bool enabled, CMenu*, uint32_t) override { isEnabled = enabled; }
    void SetChecked(bool, CMenu*, uint32_t) override {}
    void SetText(const CString& newText, CMenu*, uint32_t) override { text = newText; }

    bool isEnabled = false;
    CString text = "unnamed";
};

struct TestProcess final : CProcess {
    CDirectory GetPreferencesFolder() const override { return folder.Folder(); }
    std::unique_ptr<CUndoHandler> CreateLazyObject() override { return std::make_unique<History>(); }

    Testing::TemporaryFolder folder;
};

CMemoryContainer Blob(std::vector<uint8_t> bytes)
{
    return CMemoryContainer(std::span<const uint8_t>(bytes));
}

class Process : public testing::Test {
protected:
    ~Process() override { ::RegDeleteKeyW(HKEY_CURRENT_USER, (L"Software\\" + keyName.ToStdWString()).c_str()); }

    CString ItemFor(CObjID command)
    {
        MenuItem item;
        const bool handled = process.HandleMenu(CMenuMessage(command, &item));
        EXPECT_EQ(handled, item.isEnabled);
        return item.isEnabled ? item.text : "disabled";
    }

    Testing::BasicFrameworkScope<TestProcess> framework;
    TestProcess& process = framework.Process();
    const CString keyName = process.folder.Folder().GetName();
    const PreferenceNames names{"$$$/Test/Key=Software^L" + keyName, "$$$/Test/Value=Blob", "$$$/Test/File=Prefs"};
};

std::string sDestroyedServices;

template <char Name>
struct Service {
    ~Service() { sDestroyedServices += Name; }

    static void Request()
    {
        static CServiceT<Service> holder;
        holder.GetInstance();
    }
};

} // namespace

TEST_F(Process, PreferencesSurviveInBothStores)
{
    for (PreferenceStore store : {PreferenceStore::kFile, PreferenceStore::kRegistry}) {
        CMemoryContainer data = Blob({9, 9});
        EXPECT_FALSE(process.ReadPreferenceData(names, data, store));
        EXPECT_EQ(data.GetSize(), 0u);

        EXPECT_TRUE(process.WritePreferenceData(names, Blob({5, 6, 7, 8, 9}), store));
        EXPECT_TRUE(process.WritePreferenceData(names, Blob({1, 0, 2}), store));
        EXPECT_TRUE(process.ReadPreferenceData(names, data, store));
        EXPECT_THAT(data.GetBytes(), ElementsAre(1, 0, 2));
        EXPECT_EQ(data.GetPosition(), 0u);
    }
    EXPECT_THAT(process.folder.List(), ElementsAre("Prefs"));
}

TEST_F(Process, OnlyTheFileStoreTakesEmptyPreferences)
{
    EXPECT_FALSE(process.WritePreferenceData(names, {}, PreferenceStore::kRegistry));
    process.folder.Write("Prefs", "old");
    EXPECT_TRUE(process.WritePreferenceData(names, {}, PreferenceStore::kFile));
    EXPECT_EQ(process.folder.Read("Prefs"), "");
}

TEST_F(Process, WhicheverWriteFailsThePreferencesAreTheOldOrTheNew)
{
    const std::vector<uint8_t> renewed(5000, 7);
    int writes = 0;
    {
        const Testing::FailingCalls counting(::GetModuleHandleW(nullptr), Testing::FailingCalls::kFileWrites, 0);
        EXPECT_TRUE(process.WritePreferenceData(names, Blob(renewed), PreferenceStore::kFile));
        writes = counting.Made();
    }
    ASSERT_GT(writes, 0);
    for (int ordinal = 1; ordinal <= writes; ++ordinal) {
        process.folder.Write("Prefs", "old");
        bool written = false;
        {
            const Testing::FailingCalls failing(::GetModuleHandleW(nullptr), Testing::FailingCalls::kFileWrites,
                                                ordinal);
            written = process.WritePreferenceData(names, Blob(renewed), PreferenceStore::kFile);
        }
        const std::string now = process.folder.Read("Prefs");
        EXPECT_TRUE(written ? now == std::string(renewed.begin(), renewed.end()) : now == "old")
            << "write " << ordinal << " of " << writes << ": " << now.size() << " bytes";
        EXPECT_THAT(process.folder.List(), ElementsAre("Prefs")) << ordinal;
    }
}

TEST_F(Process, AFailedWriteKeepsTheOldPreferences)
{
    const CFile file = process.folder.Write("Prefs", "old");
    // Shared for writing but not for deletion: the file could be overwritten in place, but cannot be replaced.
    const HANDLE reader = ::CreateFileW(file.GetNativePath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(process.WritePreferenceData(names, Blob({1}), PreferenceStore::kFile));
    ::CloseHandle(reader);
    EXPECT_EQ(process.folder.Read("Prefs"), "old");
    EXPECT_THAT(process.folder.List(), ElementsAre("Prefs"));
}

TEST_F(Process, UndoItemsAndCommandsFollowTheHistory)
{
    const auto items = [&] {
        return std::array{ItemFor(Ids::kUndoCommand), ItemFor(Ids::kRedoCommand), ItemFor(Ids::kUndoRedoCommand),
                          ItemFor(Ids::kStepBackwardCommand), ItemFor(Ids::kStepForwardCommand)};
    };
    EXPECT_TRUE(process.HandleCommand(CCommandMessage(Ids::kRedoCommand)));
    EXPECT_THAT(items(), ElementsAre("Undo Crop", "disabled", "Undo Crop", "unnamed", "disabled"));
    EXPECT_TRUE(process.HandleCommand(CCommandMessage(Ids::kStepBackwardCommand)));
    EXPECT_THAT(items(), ElementsAre("disabled", "Redo Crop", "Redo Crop", "disabled", "unnamed"));
    EXPECT_FALSE(process.HandleCommand(CCommandMessage(Ids::kCopyCommand)));

    process.Suspend();
    EXPECT_THAT(items(), testing::Each("disabled"));
}

TEST_F(Process, QuitOutsideAModalLoopAsksTheProcessToClose)
{
    EXPECT_TRUE(process.HandleCommand(CCommandMessage(Ids::kQuitCommand)));
    EXPECT_TRUE(process.IsCloseRequested());
}

TEST_F(Process, KnowsItsOwnFile)
{
    EXPECT_EQ(process.GetApplicationFile().GetExtension(), "exe");
    EXPECT_TRUE(process.GetResourceFile().Exists());
}

TEST(Framework, RunsTwiceWithTheSameIdsAndDestroysServicesNewestFirst)
{
    std::vector<CObjID> ids;
    {
        Testing::FrameworkScope firstRun;
        ids.push_back(CObjID::ConstructViewId("test/run/view"));
        Service<'a'>::Request();
        Service<'b'>::Request();
    }
    EXPECT_EQ(sDestroyedServices, "ba");
    EXPECT_EQ(CProcess::GetCurrent(), nullptr);
    EXPECT_EQ(CMessenger::GetCurrentTarget(), nullptr);
    {
        Testing::FrameworkScope secondRun;
        CObjID::ConstructViewId("test/run/other");
        ids.push_back(CObjID::ConstructViewId("test/run/view"));
        Service<'b'>::Request();
        Service<'a'>::Request();
        EXPECT_TRUE(secondRun.Process().IsTarget());
    }
    EXPECT_EQ(sDestroyedServices, "baab");
    EXPECT_EQ(ids[0], ids[1]);
}
