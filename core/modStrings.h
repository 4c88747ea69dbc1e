#pragma once
// Loading the interface texts of the language the user chose.

namespace modStrings {

// Refills gLangText() with the texts of gApp().Lang(), and has Qt's own texts (the buttons of
// questions, the file chooser) translated into that language; a value that names no language
// loads the base texts and leaves Qt's in English. Called at start-up once the program database
// is open and after each change of language.
void LoadStrings();

} // namespace modStrings
