// The events of the run and the screens. The text is the id on the bus; a comment names the payload, if there is one.
#pragma once

#include "framework/Namespace.h"

#include <string_view>

namespace Zendrik::Tunefurs
{
struct TunefursEventID
{
    static constexpr std::string_view User_ChangeName = "User_ChangeName";
    static constexpr std::string_view User_ChangeAvatar = "User_ChangeAvatar";
    static constexpr std::string_view User_ChangeFrame = "User_ChangeFrame";
    static constexpr std::string_view User_StarCollected = "User_StarCollected";
    static constexpr std::string_view UpdateSongPreview = "UpdateSongPreview";
    static constexpr std::string_view User_UnlockNewAvatarNFrame = "User_UnlockNewAvatarNFrame";
    static constexpr std::string_view EventSeason_HasChanged = "EventSeason_HasChanged";
    static constexpr std::string_view UserUnlockASong = "user_unlock_song";
    static constexpr std::string_view QP_GameOver = "QP_GameOver";
    static constexpr std::string_view OnCatDie = "OnCatDie"; // LoseReason
    static constexpr std::string_view OnFinishCollectCoin = "OnFinishCollectCoin";
    static constexpr std::string_view OnCollectCoin = "OnCollectCoin";
    static constexpr std::string_view OnChangeTheme = "On_Change_Theme";
    static constexpr std::string_view OnStartMusic = "On_Start_Music"; // float: the chart time of the first note
    static constexpr std::string_view OnLoopEndlessMode = "On_Loop_Endless_Mode";
    static constexpr std::string_view OnStartNewRound = "On_Start_New_Round";
    static constexpr std::string_view OnFinishMusic = "On_Finish_Music";
    static constexpr std::string_view OnTakedNote = "On_Taked_Note";
    static constexpr std::string_view OnTakedNoteColorFull = "On_Taked_Note_Color_Full";
    static constexpr std::string_view OnTakedNoteSpecial = "On_Taked_Note_Special";
    static constexpr std::string_view OnMissingNote = "On_Missing_Note";
    static constexpr std::string_view OnChangeLifeAmount = "On_Change_Life_Amount";
    static constexpr std::string_view OnPreviewCat = "On_Preview_Cat";               // CatPreview
    static constexpr std::string_view OnActiveUIPopUp = "On_Active_UIPopUp";         // PopUpActivity
    static constexpr std::string_view OnPlaySongFromList = "On_Play_Song_From_List"; // the song's cover
};

struct CatPreview
{
    int catID = 0;
    bool isInShop = false;
};

struct PopUpActivity
{
    bool canClick = false; // the pre-game menu and the cat answer to touches
    bool animate = false;  // the menu slides out of the way, or back
};
} // namespace Zendrik::Tunefurs
