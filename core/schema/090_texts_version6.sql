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
