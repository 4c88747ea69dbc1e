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
-- A document was written and an application was named to open it, but it could not open it, or
-- it opened it and ended with an error later (%1 the document's path).
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (460, 'DOCUMENT_NOT_OPENED',
        'The document could not be opened, or the application that opened it ended with an error. It was saved as:' || char(13, 10, 13, 10) || '%1' || char(13, 10, 13, 10) || 'If it is not open, open it with a word processor to print it.',
        'Das Dokument konnte nicht geöffnet werden, oder das Programm, das es geöffnet hat, wurde mit einem Fehler beendet. Es wurde gespeichert als:' || char(13, 10, 13, 10) || '%1' || char(13, 10, 13, 10) || 'Falls es nicht geöffnet ist, öffnen Sie es mit einem Textverarbeitungsprogramm, um es zu drucken.',
        'No se ha podido abrir el documento, o la aplicación que lo abrió terminó con un error. Se ha guardado como:' || char(13, 10, 13, 10) || '%1' || char(13, 10, 13, 10) || 'Si no está abierto, ábralo con un procesador de textos para imprimirlo.',
        'Le document n''a pas pu être ouvert, ou l''application qui l''a ouvert s''est terminée par une erreur. Il a été enregistré sous :' || char(13, 10, 13, 10) || '%1' || char(13, 10, 13, 10) || 'S''il n''est pas ouvert, ouvrez-le avec un traitement de texte pour l''imprimer.');

-- The user's database and its updates (470-479).
-- Why the user's database cannot be opened at the start: a program ended while it changed the
-- file, and the program may not write the file or its folder to undo that.
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (470, 'DATABASE_CHANGE_CUT_SHORT',
        'A change to the file was cut short and has to be undone before it can be read, which takes a file and folder that can be written.',
        'Eine Änderung an der Datei wurde abgebrochen und muss rückgängig gemacht werden, bevor die Datei gelesen werden kann; dazu müssen die Datei und ihr Ordner beschreibbar sein.',
        'Un cambio en el archivo quedó interrumpido y debe deshacerse antes de poder leer el archivo, para lo cual el archivo y su carpeta deben admitir escritura.',
        'Une modification du fichier a été interrompue et doit être annulée avant que le fichier puisse être lu, ce qui exige que le fichier et son dossier soient accessibles en écriture.');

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
