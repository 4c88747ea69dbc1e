PRAGMA user_version = 5;
-- Interface texts new in version 5, with their translations into every language of the frame's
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

-- Opening documents and web pages (460-469).


-- The user's database and its updates (470-479).


-- Imported files (480-489).
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (480, 'CSV_RECORD_TOO_LONG',
        'Line %1 is too long: a record can hold at most 1,048,576 characters.',
        'Zeile %1 ist zu lang: Ein Datensatz kann höchstens 1.048.576 Zeichen enthalten.',
        'La línea %1 es demasiado larga: un registro puede contener como máximo 1.048.576 caracteres.',
        'La ligne %1 est trop longue : un enregistrement peut contenir au plus 1 048 576 caractères.');


-- The sheet, printed documents and the design editors (490-499).


INSERT INTO LANG_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, LANG_TEXT_TX)
    SELECT LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH FROM NEW_TEXT;

INSERT INTO LANG_TEXT_TO_LANG (LANG_TEXT_ID, LANG_ID, TRANSLATED_TX)
    SELECT LANG_TEXT_ID, 2, GERMAN FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 3, SPANISH FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 4, FRENCH FROM NEW_TEXT;

DROP TABLE NEW_TEXT;
