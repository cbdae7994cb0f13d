#pragma once

// Every caption, message and title the three windows show, in one place.
// The catalogue texts live with the catalogues, the credit amounts with the credits.

namespace texts {

inline constexpr char ProgramTitle[] = "Vorlund! for Master of Orion II";

namespace editor {
// Design captions of the editor window's controls.
inline constexpr char Label1[] = "Current Credits:";
inline constexpr char CurrDollar[] = "0";
inline constexpr char Label11[] = "Click to change Credits - - - - - - - =>";
inline constexpr char Label5[] = "Select Credits";
inline constexpr char Label2[] = "Quenmarrow";
inline constexpr char Label4[] = "Unofficial Master of Orion II Save Game Editor";
inline constexpr char cmdHelp1[] = "&Help";
inline constexpr char Labelmsg[] =
    "Messages... No Ship Loaded. Click on 'Ship Name' below to start editing ships";
inline constexpr char Label3[] = "Enter search ship name";
inline constexpr char Ship1[] = "Ship Name";
inline constexpr char Label10[] = "<=-Click to edit ships";
inline constexpr char cmdDevice[] = "&Devices";
inline constexpr char cmdNext1[] = "&Next Ship";
inline constexpr char WeaponLabelPrefix[] = "Weapon";  // "Weapon1" to "Weapon8"
inline constexpr char WeaponCountIdle[] = "0";
inline constexpr char Label8[] = "Ship special devices";
inline constexpr char Label9[] = "Selection Box";
inline constexpr char Label7[] = "*No Game file Loaded.";
inline constexpr char cmdSave1[] = "&Save Game";
inline constexpr char cmdExit2[] = "E&xit";

// Opening a saved game.
inline constexpr char FindGamePrompt[] = "Find your MOO2 directory and choose a saved game.";
inline constexpr char PleaseWait[] = "* Please Wait. Loading...";
inline constexpr char OpenFilter[] = "Saved Games (*.GAM)|*.GAM";
inline constexpr char LoadCancelled[] = "No File Selected, Load Operation Cancelled";
inline constexpr char NowEdit[] = "Now edit your saved game.";
inline constexpr char LoadFailedTitle[] = "Cannot Open Saved Game";
inline constexpr char CannotOpenFile[] = "Cannot open the saved game\n%1\n\n%2";
inline constexpr char NotARegularFile[] = "Cannot open the saved game\n%1\n\nIt is not a regular file.";
inline constexpr char CannotReadFile[] = "Cannot read the saved game\n%1\n\nCould read only %2 of %3 bytes: %4";
inline constexpr char ChangedWhileRead[] =
    "Cannot read the saved game\n%1\n\nIt changed while it was being read. Try again once nothing else is writing it.";
inline constexpr char FileTooShort[] =
    "The file\n%1\nis too short to be a saved game: it holds %2 bytes, and a saved game needs at least %3.";
inline constexpr char FileTooLarge[] =
    "The file\n%1\nis too large to be a saved game: it holds %2 bytes, and the editor opens no file above %3 MiB.";

// Saving and exit.
inline constexpr char GameSaved[] = "Game Saved in slot 10. Exiting program.";
inline constexpr char GameSavedTitle[] = "Goodbye";
inline constexpr char SaveFailed[] = "The game could not be saved to\n%1\n\n%2\n\nNo file was changed.";
inline constexpr char SaveFailedTitle[] = "Save Failed";
// The reasons a save gives in place of %2 above.
inline constexpr char SeveralSlotTenFiles[] =
    "The folder holds more than one slot-10 file (%1), and the game may read any of them. "
    "Remove all but one, then press Save Game again.";
inline constexpr char LeadsToLoadedGame[] =
    "It is a link to the game you opened, %1, which saving would overwrite.";
inline constexpr char SaveTargetNotAFile[] = "It is not a regular file.";
inline constexpr char SaveTargetReadOnly[] = "The slot-10 file is read-only.";
inline constexpr char CannotCreateBeside[] = "No new file can be made in its folder: %1";
inline constexpr char ShortWrite[] = "Only %1 of %2 bytes could be written: %3";
inline constexpr char CannotSyncFile[] = "The new file could not be written to the disk: %1";
inline constexpr char CannotCloseFile[] = "The new file could not be closed: %1";
inline constexpr char CannotReplaceFile[] = "The new file could not take the old one's place: %1";
inline constexpr char SaveNotDurable[] =
    "The game was written to\n%1\nbut the system could not confirm that its name is safely on the disk: %2\n\n"
    "Press Save Game again to be sure.";

// Finding a design.
inline constexpr char FindShipPrompt[] = "Enter the full ships name (case sensitive):";
inline constexpr char FindShipTitle[] = "Find Ship";
inline constexpr char NoNameEntered[] = "No name entered";
inline constexpr char Searching[] = "Searching for ship ";
inline constexpr char FoundShip[] = "Found ship @";
inline constexpr char NotFound[] = "Not Found";
inline constexpr char NoShipSelected[] = "No ship selected yet.";
inline constexpr char TooNearTheEnd[] =
    "This design lies too near the end of the ship data to show or edit.";

// Choosing and applying.
inline constexpr char SelectArmor[] = "Select Armor";
inline constexpr char SelectComputer[] = "Select computer";
inline constexpr char SelectDrive[] = "Select Drive";
inline constexpr char SelectShield[] = "Select Shield";
inline constexpr char SelectDevice[] = "Select a Device to add (or clear all) from the ship.";
inline constexpr char SelectWeapon[] = "Select weapon";

// Weapon count.
inline constexpr char WeaponQtyPrompt[] = "How many would you like (1-99)";
inline constexpr char WeaponQtyTitle[] = "Enter Weapon Quantity";
}  // namespace editor

namespace openDialog {
// The type column of Qt's Open dialog, told by the name alone.
inline constexpr char FileType[] = "%1 File";
}  // namespace openDialog

namespace splash {
inline constexpr char Author1[] = "Quenmarrow";
inline constexpr char Label2[] = "Presents";
inline constexpr char Label3[] = "for";
inline constexpr char Label1[] = "Master of Orion II";
}  // namespace splash

namespace help {
inline constexpr char Title[] = "Vorlund! Help for Master of Orion II";
inline constexpr char Label3[] =
    "Change your Credit supply or your ship components with this handy editor. And Please purchase all "
    "games. Piracy hurts all game players by robbing the game writers.";
inline constexpr char Label1[] = "INSTRUCTIONS";
inline constexpr char Label6[] =
    "To change your credits, click on the 'Select Credits' box. Then select the credits you would like to "
    "have from the 'Select Credits' window.";
inline constexpr char Label5[] = "Editing";
inline constexpr char Label2[] =
    "To change your ships, click on the 'Ship Name' box and enter the full ship name. Now you can edit your "
    "ship computer, drive, armor, shield, and weapons by clicking on its box. You can also change the "
    "quantity of weapons you have on each turret. You can also add more special devices or remove some. You "
    "can then search for more ships with the same name by clicking on the Next ship button.";
inline constexpr char Label7[] = "Wrap it all up";
inline constexpr char Label4[] =
    "Now save your game. This will overwrite your 'continue game' slot, leaving your original save game "
    "intact. Make sure you either continue your game or load game number 10. And you can win the game "
    "without the gaming knowing you cheated, so you can get the high scores.";
inline constexpr char Command1[] = "&Close";
}  // namespace help

}  // namespace texts
