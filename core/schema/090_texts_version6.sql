PRAGMA user_version = 6;
-- Interface texts new in version 6, with their translations into every language of the frame's
-- flags. An update adds them to a user's database; the texts a user already has keep their words.
--
-- Each group of texts is one INSERT into NEW_TEXT below, in the section of its subject, numbered
-- within the range that section names. A text with "%1", "%2" ... takes its values where the
-- program shows it, in whichever order the language puts them.
CREATE TEMP TABLE NEW_TEXT (
    LANG_TEXT_ID INTEGER PRIMARY KEY,
    LANG_CONSTANT_TX TEXT NOT NULL,
    ENGLISH TEXT NOT NULL,
    GERMAN TEXT NOT NULL,
    SPANISH TEXT NOT NULL,
    FRENCH TEXT NOT NULL
);

-- The user's database and its updates (510-519).
-- Why the user's database cannot be opened at the start: a program ended while it changed the
-- file, and the file that holds the change to undo, beside it, cannot be written (%1 its path).
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (510, 'DATABASE_CHANGE_CUT_SHORT_JOURNAL',
        'A change to the file was cut short and has to be undone before it can be read, which takes writing the file ''%1''; that file cannot be written.',
        'Eine Änderung an der Datei wurde abgebrochen und muss rückgängig gemacht werden, bevor die Datei gelesen werden kann; dazu muss die Datei „%1“ geschrieben werden, die nicht beschreibbar ist.',
        'Un cambio en el archivo quedó interrumpido y debe deshacerse antes de poder leer el archivo, para lo cual hay que escribir en el archivo «%1», que no admite escritura.',
        'Une modification du fichier a été interrompue et doit être annulée avant que le fichier puisse être lu, ce qui exige d''écrire dans le fichier « %1 », qui n''est pas accessible en écriture.');

-- Imported files (520-529).
-- Why a chosen file cannot be imported (%1 the file's path, %2 the line).
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (520, 'CSV_FILE_RECORD_TOO_LONG',
        'Line %2 of ''%1'' is too long: a record can hold at most 1,048,576 characters.',
        'Zeile %2 von „%1“ ist zu lang: Ein Datensatz kann höchstens 1.048.576 Zeichen enthalten.',
        'La línea %2 de «%1» es demasiado larga: un registro puede contener como máximo 1.048.576 caracteres.',
        'La ligne %2 de « %1 » est trop longue : un enregistrement peut contenir au plus 1 048 576 caractères.'),
    (521, 'CSV_FILE_QUOTE_NEVER_CLOSED',
        'A quoted field that starts on line %2 of ''%1'' is never closed.',
        'Ein Feld in Anführungszeichen, das in Zeile %2 von „%1“ beginnt, wird nie geschlossen.',
        'Un campo entre comillas que empieza en la línea %2 de «%1» nunca se cierra.',
        'Un champ entre guillemets qui commence à la ligne %2 de « %1 » n''est jamais fermé.');


INSERT INTO LANG_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, LANG_TEXT_TX)
    SELECT LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH FROM NEW_TEXT;

INSERT INTO LANG_TEXT_TO_LANG (LANG_TEXT_ID, LANG_ID, TRANSLATED_TX)
    SELECT LANG_TEXT_ID, 2, GERMAN FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 3, SPANISH FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 4, FRENCH FROM NEW_TEXT;

DROP TABLE NEW_TEXT;
