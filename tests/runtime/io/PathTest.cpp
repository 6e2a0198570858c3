#include "runtime/io/Path.h"

#include <gtest/gtest.h>

#include "runtime/io/Directory.h"

using namespace Orvalo;

TEST(Path, SplitsIntoVolumeFoldersNameAndExtension)
{
    using Parts = std::array<std::wstring, 4>;
    const Parts cases[] = {
        {L"C:\\", L"dir\\", L"file.a", L".txt"},
        {L"\\\\server\\share\\", L"dir\\", L"f", L""},
        {L"", L"\\\\server\\", L"share", L""},
        {L"C:", L"", L"", L""},
        {L"C:", L"", L"a", L".b"},
        {L"", L"dir\\", L".hidden", L""},
        {L"", L"v1.0\\", L"name", L""},
        {L"", L"", L"", L""},
    };
    for (const Parts& expected : cases) {
        const PathParts parts = SplitPath(expected[0] + expected[1] + expected[2] + expected[3]);
        EXPECT_EQ((Parts{parts.volume, parts.folders, parts.name, parts.extension}), expected);
    }
}

TEST(Path, GoesUpToTheRootAndNoFurther)
{
    const struct {
        const wchar_t *path, *parent;
        uint32_t depth;
    } cases[] = {
        {L"C:\\a\\b\\", L"C:\\a\\", 2},
        {L"C:\\a\\b.txt", L"C:\\a\\", 2},
        {L"C:\\dir\\", L"C:\\", 1},
        {L"C:\\", L"C:\\", 0},
        {L"b", L"", 1},
        {L"\\\\server\\share\\f", L"\\\\server\\share\\", 1},
    };
    for (const auto& c : cases) {
        const CVolEntry entry(c.path);
        EXPECT_EQ(entry.GetParent().GetPath(), c.parent);
        EXPECT_EQ(entry.GetDepth(), c.depth) << entry.GetPath();
        EXPECT_EQ(entry.GetParentEntry().has_value(), c.depth != 0);
        EXPECT_EQ(CDirectory(entry).IsVolumeRoot(), c.depth == 0);
    }
}

TEST(Path, GivesAnEntryItsNamesAndTypeCode)
{
    const struct {
        const wchar_t *path, *name, *base, *extension;
        uint32_t typeCode;
    } cases[] = {
        {L"C:\\a\\image.png", L"image.png", L"image", L"png", 0x706E6700},
        {L"archive.tar.gz", L"archive.tar.gz", L"archive.tar", L"gz", 0x677A0000},
        {L"image.jpeg2", L"image.jpeg2", L"image", L"jpeg2", 0},
        {L"x.a\u00E9bc", L"x.a\u00E9bc", L"x", L"a\u00E9bc", 0x61006263},
        {L"C:\\.profile", L".profile", L".profile", L"", 0},
        {L"C:\\a\\1.0\\", L"1.0", L"1", L"0", 0x30000000},
    };
    for (const auto& c : cases) {
        const CVolEntry entry(c.path);
        EXPECT_EQ(entry.GetName(), c.name);
        EXPECT_EQ(entry.GetBaseName(), c.base);
        EXPECT_EQ(entry.GetExtension(), c.extension);
        EXPECT_EQ(entry.GetTypeCode(), c.typeCode) << entry.GetPath();
    }
}
