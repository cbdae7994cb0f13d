/*
 * Every text the three windows show, kept as constexpr QLatin1StringView views onto string
 * literals, grouped in one namespace per window: editor, openDialog, splash and help. Control
 * names such as Label1 to Label4 repeat from one namespace to the next, so the same name gives a
 * different text depending on the namespace it is reached through. Texts with %1, %2 or %3 carry
 * numbered placeholders; the comments beside them say what each number takes, as the wording of
 * the text shows it.
 */
#pragma once

#include <QString>

// Every caption, message and title the three windows show, in one place. They are plain
// ASCII, and each converts to a QString by itself, the same way in every window.
// The catalogue texts live with the catalogues, the credit amounts with the credits.

namespace texts {

// Sits outside the per-window namespaces, so every window reaches it as texts::ProgramTitle.
inline constexpr QLatin1StringView ProgramTitle{"Vorlund! for Master of Orion II"};

namespace editor {
// Design captions of the editor window's controls.
inline constexpr QLatin1StringView Label1{"Current Credits:"};
// The credits figure before any game is loaded; WeaponCountIdle below is the same "0" for the
// weapon counts.
inline constexpr QLatin1StringView CurrDollar{"0"};
inline constexpr QLatin1StringView Label11{"Click to change Credits - - - - - - - =>"};
inline constexpr QLatin1StringView Label5{"Select Credits"};
inline constexpr QLatin1StringView Label2{"Quenmarrow"};
inline constexpr QLatin1StringView Label4{"Unofficial Master of Orion II Save Game Editor"};
// By Qt's mnemonic rule the & is not drawn: it underlines the letter after it and makes Alt plus
// that letter press the button, so H here, D for Devices, N for Next Ship, S for Save Game and x
// for Exit.
inline constexpr QLatin1StringView cmdHelp1{"&Help"};
inline constexpr QLatin1StringView Labelmsg{
    "Messages... No Ship Loaded. Click on 'Ship Name' below to start editing ships"};
inline constexpr QLatin1StringView Label3{"Enter search ship name"};
inline constexpr QLatin1StringView Ship1{"Ship Name"};
inline constexpr QLatin1StringView Label10{"<=-Click to edit ships"};
inline constexpr QLatin1StringView cmdDevice{"&Devices"};
inline constexpr QLatin1StringView cmdNext1{"&Next Ship"};
inline constexpr QLatin1StringView WeaponLabelPrefix{"Weapon"};  // "Weapon1" to "Weapon8"
inline constexpr QLatin1StringView WeaponCountIdle{"0"};
inline constexpr QLatin1StringView Label8{"Ship special devices"};
inline constexpr QLatin1StringView Label9{"Selection Box"};
inline constexpr QLatin1StringView Label7{"*No Game file Loaded."};
inline constexpr QLatin1StringView cmdSave1{"&Save Game"};
inline constexpr QLatin1StringView cmdExit2{"E&xit"};

// Opening a saved game.
inline constexpr QLatin1StringView FindGamePrompt{"Find your MOO2 directory and choose a saved game."};
inline constexpr QLatin1StringView PleaseWait{"* Please Wait. Loading..."};
// One description|pattern pair, the form openDialog takes, with *.GAM as its only pattern.
inline constexpr QLatin1StringView OpenFilter{"Saved Games (*.GAM)|*.GAM"};
inline constexpr QLatin1StringView LoadCancelled{"No File Selected, Load Operation Cancelled"};
inline constexpr QLatin1StringView NowEdit{"Now edit your saved game."};
inline constexpr QLatin1StringView LoadFailedTitle{"Cannot Open Saved Game"};
// %1 takes the path and %2 the system's reason.
inline constexpr QLatin1StringView CannotOpenFile{"Cannot open the saved game\n%1\n\n%2"};
inline constexpr QLatin1StringView NotARegularFile{"Cannot open the saved game\n%1\n\nIt is not a regular file."};
// %1 is the path, %2 the bytes read, %3 the file's size and %4 the system's reason.
inline constexpr QLatin1StringView CannotReadFile{
    "Cannot read the saved game\n%1\n\nCould read only %2 of %3 bytes: %4"};
inline constexpr QLatin1StringView ChangedWhileRead{
    "Cannot read the saved game\n%1\n\nIt changed while it was being read. Try again once nothing else is writing it."};
// %2 is the size written as OneByte or Bytes below, and %3 the least size a saved game needs.
inline constexpr QLatin1StringView FileTooShort{
    "The file\n%1\nis too short to be a saved game: it holds %2, and a saved game needs at least %3."};
// %3 is a count of MiB rather than a byte text, so with MaxGameFileSize at 64 MiB it reads as 64.
inline constexpr QLatin1StringView FileTooLarge{
    "The file\n%1\nis too large to be a saved game: it holds %2, and the editor opens no file above %3 MiB."};
// A file's size in the two messages above.
inline constexpr QLatin1StringView OneByte{"1 byte"};
inline constexpr QLatin1StringView Bytes{"%1 bytes"};

// Saving and exit.
inline constexpr QLatin1StringView GameSaved{"Game Saved in slot 10. Exiting program."};
inline constexpr QLatin1StringView GameSavedTitle{"Goodbye"};
// %1 is the slot-10 path; %2 is one of the reasons listed below.
inline constexpr QLatin1StringView SaveFailed{"The game could not be saved to\n%1\n\n%2"};
inline constexpr QLatin1StringView SaveFailedTitle{"Save Failed"};
inline constexpr QLatin1StringView NothingLoaded{"No saved game is loaded, so there is nothing to save."};
// The reasons a save gives in place of %2 above.
inline constexpr QLatin1StringView SeveralSlotTenFiles{
    "The folder holds more than one slot-10 file (%1), and the game may read any of them. "
    "Remove all but one, then press Save Game again."};
inline constexpr QLatin1StringView FolderNotListed{
    "The files in its folder cannot be listed, so a slot-10 file under another letter case could be missed: %1"};
// %1 is the path of the game that was opened.
inline constexpr QLatin1StringView LeadsToLoadedGame{
    "It is a link to the game you opened, %1, which saving would overwrite."};
inline constexpr QLatin1StringView SaveTargetNotAFile{"It is not a regular file."};
inline constexpr QLatin1StringView SaveTargetReadOnly{"The slot-10 file is read-only."};
inline constexpr QLatin1StringView CannotCreateBeside{"No new file can be made in its folder: %1"};
// %1 is the number of bytes written, %2 the number that should have been written and %3 the
// system's reason.
inline constexpr QLatin1StringView ShortWrite{"Only %1 of %2 bytes could be written: %3"};
inline constexpr QLatin1StringView CannotSyncFile{"The new file could not be written to the disk: %1"};
inline constexpr QLatin1StringView CannotCloseFile{"The new file could not be closed: %1"};
inline constexpr QLatin1StringView CannotReplaceFile{"The new file could not take the old one's place: %1"};
// What the durable save itself refuses, and how a failed save ends: with every file as it was,
// or with its unfinished new file left where it could not be removed.
inline constexpr QLatin1StringView LinkInSharedFolder{
    "%1 is a link owned by %2, in a folder that anyone may write to. The system follows such a link only "
    "for its owner or the folder's owner, so Save does not follow it either."};
// %1 is the group's name and %2 the system's reason.
inline constexpr QLatin1StringView GroupNotKept{
    "The new file cannot keep the old one's group, %1, so it would hand that group's rights to another: %2"};
inline constexpr QLatin1StringView AccessNotKept{"The new file cannot keep the old one's access rights: %1"};
// Both endings begin with a blank line, so they read as a paragraph of their own after a failure
// message.
inline constexpr QLatin1StringView NoFileChanged{"\n\nNo file was changed."};
// Here %2 comes before %1 in the wording, but the numbers still decide the filling: the reason
// goes into %2 and the path into %1.
inline constexpr QLatin1StringView NewFileLeft{
    "\n\nThe unfinished new file could not be removed (%2) and is left at\n%1\nDelete it; no other file was changed."};
// %1 is the path written and %2 the system's reason.
inline constexpr QLatin1StringView SaveNotDurable{
    "The game was written to\n%1\nbut the system could not confirm that its name is safely on the disk: %2\n\n"
    "Press Save Game again to be sure."};

// Finding a design.
inline constexpr QLatin1StringView FindShipPrompt{"Enter the full ships name (case sensitive):"};
inline constexpr QLatin1StringView FindShipTitle{"Find Ship"};
inline constexpr QLatin1StringView NoNameEntered{"No name entered"};
// Ends in a space, so text joined after it follows one space on.
inline constexpr QLatin1StringView Searching{"Searching for ship "};
// Ends in @ with no space, so text joined after it follows the @ directly.
inline constexpr QLatin1StringView FoundShip{"Found ship @"};
inline constexpr QLatin1StringView NotFound{"Not Found"};
inline constexpr QLatin1StringView NoShipSelected{"No ship selected yet."};
inline constexpr QLatin1StringView TooNearTheEnd{"This design lies too near the end of the ship data to show or edit."};

// Choosing and applying.
inline constexpr QLatin1StringView SelectArmor{"Select Armor"};
inline constexpr QLatin1StringView SelectComputer{"Select computer"};
inline constexpr QLatin1StringView SelectDrive{"Select Drive"};
inline constexpr QLatin1StringView SelectShield{"Select Shield"};
inline constexpr QLatin1StringView SelectDevice{"Select a Device to add (or clear all) from the ship."};
inline constexpr QLatin1StringView SelectWeapon{"Select weapon"};

// Weapon count.
inline constexpr QLatin1StringView WeaponQtyPrompt{"How many would you like (1-99)"};
inline constexpr QLatin1StringView WeaponQtyTitle{"Enter Weapon Quantity"};
}  // namespace editor

namespace openDialog {
// The type column of Qt's Open dialog, told by the name alone.
inline constexpr QLatin1StringView FileType{"%1 File"};
inline constexpr QLatin1StringView FolderType{"Folder"};

// A typed name that names nothing: the dialog warns under its own title and goes on asking.
inline constexpr QLatin1StringView FileNotFound{"%1\nFile not found.\nPlease verify the correct file name was given."};
}  // namespace openDialog

namespace splash {
// The splash's own captions; these Label names are distinct from the editor's and the help
// window's, though they share them.
inline constexpr QLatin1StringView Author1{"Quenmarrow"};
inline constexpr QLatin1StringView Label2{"Presents"};
inline constexpr QLatin1StringView Label3{"for"};
inline constexpr QLatin1StringView Label1{"Master of Orion II"};
}  // namespace splash

namespace help {
inline constexpr QLatin1StringView Title{"Vorlund! Help for Master of Orion II"};
inline constexpr QLatin1StringView Label3{
    "Change your Credit supply or your ship components with this handy editor. And Please purchase all "
    "games. Piracy hurts all game players by robbing the game writers."};
inline constexpr QLatin1StringView Label1{"INSTRUCTIONS"};
inline constexpr QLatin1StringView Label6{
    "To change your credits, click on the 'Select Credits' box. Then select the credits you would like to "
    "have from the 'Select Credits' window."};
inline constexpr QLatin1StringView Label5{"Editing"};
inline constexpr QLatin1StringView Label2{
    "To change your ships, click on the 'Ship Name' box and enter the full ship name. Now you can edit your "
    "ship computer, drive, armor, shield, and weapons by clicking on its box. You can also change the "
    "quantity of weapons you have on each turret. You can also add more special devices or remove some. You "
    "can then search for more ships with the same name by clicking on the Next ship button."};
inline constexpr QLatin1StringView Label7{"Wrap it all up"};
inline constexpr QLatin1StringView Label4{
    "Now save your game. This will overwrite your 'continue game' slot, leaving your original save game "
    "intact. Make sure you either continue your game or load game number 10. And you can win the game "
    "without the gaming knowing you cheated, so you can get the high scores."};
// The & makes C the Alt mnemonic, as in the editor's buttons.
inline constexpr QLatin1StringView Command1{"&Close"};
}  // namespace help

}  // namespace texts
