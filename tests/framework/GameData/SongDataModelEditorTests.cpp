/*
 * Turns a title into a file name: letters become lowercase, spaces underscores, and other signs
 * vanish, so "Tom & Co" gives tom__co with two underscores.
 */
#include "framework/GameData/SongDataModelEditor.h"

#include <gtest/gtest.h>

TEST(SongDataModelEditor, ATitleBecomesTheNameOfItsFiles)
{
    Zendrik::Editor::SongDataModelEditor editor;
    editor.SongName() = "Who's Top-Cat? (Tom & Co) <#1@>";
    editor.SongData.OnSongNameChanged(editor.SongName());

    const Zendrik::SongDataModel song = editor.SongData.CloneData();
    EXPECT_EQ(song.SongNameDownload, "whos_topcat_tom__co_1");
    EXPECT_EQ(song.Name, editor.SongName());
}
