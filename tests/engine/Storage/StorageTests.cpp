/*
 * Checks that files and saves survive failed writes, that altered saves are refused, that paths
 * stay inside the data folder, and how settings merge. FailingFileSystem sits beneath a SaveStore,
 * makes a named step of a write fail and reads the save at that moment; the other tests use a
 * plain FileSystem. Tests also write and read through the temporary folder itself, going round the
 * code under test to see or damage what is on disk.
 */
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/SaveStore.h"
#include "engine/Storage/Settings.h"
#include "tests/Support/EngineTest.h"

#include <fmt/core.h>

#include <filesystem>

using namespace Engine;
using StorageTest = EngineTest;

namespace
{
// Fails one step of a write, and notes what a kill at that moment would have left.
class FailingFileSystem final : public FileSystem
{
public:
    using FileSystem::FileSystem;

    Result<> MakeFolder(std::string_view path) override
    {
        return Fails("folder") ? Full() : FileSystem::MakeFolder(path);
    }
    Result<> Flush(std::string_view path) override { return Fails("flush") ? Full() : FileSystem::Flush(path); }
    Result<> Rename(std::string_view from, std::string_view to) override
    {
        // Noted before the attempt, so a rename that fails is listed too.
        Steps.push_back(fmt::format("rename {}", to));
        return Fails("rename") ? Full() : FileSystem::Rename(from, to);
    }
    Result<> FlushFolder(std::string_view path) override
    {
        Steps.push_back(fmt::format("flush folder {}", path));
        return FileSystem::FlushFolder(path);
    }
    Result<> Append(std::string_view path, std::string_view bytes) override
    {
        // The first half really is written before the failure, as when a disk fills up midway: of
        // 101 bytes, 50 land and 51 do not.
        const std::size_t half = bytes.size() / 2;
        EXPECT_TRUE(FileSystem::Append(path, bytes.substr(0, half)));
        return Fails("append") ? Full() : FileSystem::Append(path, bytes.substr(half));
    }

    std::string FailingStep;
    std::string SaveAtFailure;
    std::vector<std::string> Steps; // renames and the flushes of folders

private:
    static Result<> Full() { return Failure{"the disk is full"}; }

    bool Fails(std::string_view step)
    {
        // Read before the step reports its failure, so that no cleaning up by the caller can hide
        // a damaged save.
        if (step == FailingStep)
            SaveAtFailure = Read("save").ValueOr("");
        return step == FailingStep;
    }
};

struct Window
{
    // These defaults differ from the merged values below, so falling back to them can be told from
    // keeping those.
    int Width = 1;
    int Height = 2;
};
BOOST_DESCRIBE_STRUCT(Window, (), (Width, Height))
} // namespace

TEST_F(StorageTest, ASaveSurvivesAFailureAtEachStepOfItsWrite)
{
    FailingFileSystem files(m_folder.Path());
    SaveStore store(files, "secret");
    // No step has been told to fail yet, so this leaves a good save for the failures to threaten.
    ASSERT_TRUE(store.Save("save", "Key", "old"));
    const std::string before = m_folder.Read("save");

    for (const char* step : {"folder", "append", "flush", "rename"})
    {
        files.FailingStep = step;
        EXPECT_EQ(store.Save("save", "Key", "new").Error(), "the disk is full") << step;
        // What a kill at this step would leave is the old save, byte for byte: the new one is
        // written elsewhere until the rename.
        EXPECT_EQ(files.SaveAtFailure, before) << step;
        EXPECT_EQ(store.Load("save", "Key").ValueOr(""), "old") << step;
        // One entry in the folder means that the half-written file was removed and just the save
        // is left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1) << step;
    }
}

// A file renamed into place lasts only as long as its folder's record of the new name: after a power cut, an unflushed
// folder may bring back the old file.
TEST_F(StorageTest, AFileWrittenWholeIsFlushedAndThenSoIsTheFolderThatNamesIt)
{
    FailingFileSystem files(m_folder.Path());
    for (const auto& [path, folder] : {std::pair{"Music/Song.json", "Music"}, {"save", ""}})
    {
        files.Steps.clear();
        ASSERT_TRUE(files.Write(path, "new"));
        // The order matters: flushing the folder before the rename would not record the new name.
        EXPECT_EQ(files.Steps, (std::vector{fmt::format("rename {}", path), fmt::format("flush folder {}", folder)}));
    }
    EXPECT_TRUE(files.FlushFolder("Music"));
    // A file, a folder that does not exist and a place outside the data folder are all refused.
    EXPECT_FALSE(files.FlushFolder("save") || files.FlushFolder("none") || files.FlushFolder("../.."));
}

TEST_F(StorageTest, ASaveIsSecretAndAnyChangeToItIsNoticed)
{
    FileSystem files(m_folder.Path());
    SaveStore store(files, "secret");
    ASSERT_TRUE(store.Save("save", "Other", "kept") && store.Save("save", "Key", "nine lives"));
    const std::string first = m_folder.Read("save");
    ASSERT_TRUE(store.Save("save", "Key", "nine lives"));

    // The same key and value saved again give other bytes, so equal saves cannot be told by
    // comparing files.
    EXPECT_NE(m_folder.Read("save"), first);
    EXPECT_EQ(first.find("nine"), first.npos);
    // Saving one key keeps the others in the same file.
    EXPECT_EQ(store.Load("save", "Other").ValueOr(""), "kept");
    EXPECT_FALSE(SaveStore(files, "guess").Load("save", "Key"));
    // Flips the lowest bit of each byte in turn, then cuts the save at each length short of the
    // whole. Both are written past the store, and both must make loading fail.
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        std::string changed = first;
        changed[i] ^= 1;
        m_folder.Write("save", changed);
        EXPECT_FALSE(store.Load("save", "Key")) << "byte " << i;
        m_folder.Write("save", first.substr(0, i));
        EXPECT_FALSE(store.Load("save", "Key")) << "cut at " << i;
    }
}

TEST_F(StorageTest, NoPathLeavesTheDataFolder)
{
    m_folder.Write("outside", "private");
    FileSystem files(m_folder / "data");
    // A full path is accepted when it leads into the folder, and two dots inside a name are not a
    // step to the parent.
    ASSERT_TRUE(files.Write(files.Folder() + "/Music/a b..ogg", "fine"));
    EXPECT_EQ(m_folder.Read("data/Music/a b..ogg"), "fine");

    // The explicit length of 5 keeps the zero byte and what follows it in the string. A system
    // call that stops at the zero would see just "..", the parent folder.
    for (const std::string& path : {std::string("../outside"), std::string("Music/../../outside"), m_folder / "outside",
                                    files.Folder() + "/../outside", std::string("..\0/x", 5), std::string()})
        EXPECT_FALSE(files.Exists(path) || files.Read(path) || files.Write(path, "x") || files.Remove(path)) << path;
    // Shows that none of the refused writes and removals reached the file.
    EXPECT_EQ(m_folder.Read("outside"), "private");
}

TEST_F(StorageTest, SettingsMergeKeyByKeyAndAMistypedSectionIsPassedOver)
{
    auto& settings = Use<Settings>();
    ASSERT_TRUE(settings.Merge(R"({"Window": {"Width": 10}})") && settings.Merge(R"({"Window": {"Height": 20}})"));
    EXPECT_FALSE(settings.Merge("[1]") || settings.Merge("{") || settings.MergeFile(m_folder / "none.json"));
    // The second merge adds Height and keeps the Width of the first, and the three refused merges
    // change nothing.
    EXPECT_EQ(ToJson(settings.Section<Window>("Window")), R"({"Width":10,"Height":20})");

    ASSERT_TRUE(settings.Merge(R"({"Window": {"Height": "tall"}})"));
    // One mistyped key drops the whole section to its defaults: Width is 1 again, not the 10
    // merged before.
    EXPECT_EQ(ToJson(settings.Section<Window>("Window")), R"({"Width":1,"Height":2})");
}
