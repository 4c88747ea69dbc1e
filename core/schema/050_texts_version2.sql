PRAGMA user_version = 2;
-- Interface texts new in version 2, with their translations into every language of the frame's
-- flags. An update adds them to a user's database; the texts a user already has keep their words.
--
-- Each group of texts is one INSERT into NEW_TEXT below, numbered from 180 upwards. A text with
-- "%1", "%2" ... takes its values where the program shows it, in whichever order the language
-- puts them.
CREATE TEMP TABLE NEW_TEXT (
    LANG_TEXT_ID INTEGER PRIMARY KEY,
    LANG_CONSTANT_TX TEXT NOT NULL,
    ENGLISH TEXT NOT NULL,
    GERMAN TEXT NOT NULL,
    SPANISH TEXT NOT NULL,
    FRENCH TEXT NOT NULL
);

-- A printer nudge that would move labels or an address off the paper: nothing is printed.
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (270, 'NUDGE_MOVES_SHEET_OFF_PAPER',
     'The print nudge %1 of %2 inches moves a whole row or column of the sheet off the paper, where its names cannot print. Nothing was printed: set %1 to more than %3 and less than %4 inches.',
     'Die Druckverschiebung %1 von %2 Zoll schiebt eine ganze Zeile oder Spalte des Bogens über den Rand des Papiers hinaus, wo ihre Namen nicht gedruckt werden können. Es wurde nichts gedruckt: Stellen Sie %1 auf mehr als %3 und weniger als %4 Zoll.',
     'El desplazamiento de impresión %1 de %2 pulgadas saca del papel una fila o columna entera de la hoja, donde sus nombres no se pueden imprimir. No se ha impreso nada: ajuste %1 a más de %3 y menos de %4 pulgadas.',
     'Le décalage d''impression %1 de %2 pouces fait sortir du papier une rangée ou une colonne entière de la planche, où ses noms ne peuvent pas s''imprimer. Rien n''a été imprimé : réglez %1 à plus de %3 et moins de %4 pouces.'),
    (271, 'NUDGE_MOVES_ADDRESS_OFF_ENVELOPE',
     'The print nudge %1 of %2 inches moves an address off the envelope, where it cannot print. Nothing was printed: set %1 to more than %3 and less than %4 inches.',
     'Die Druckverschiebung %1 von %2 Zoll schiebt eine Adresse über den Rand des Umschlags hinaus, wo sie nicht gedruckt werden kann. Es wurde nichts gedruckt: Stellen Sie %1 auf mehr als %3 und weniger als %4 Zoll.',
     'El desplazamiento de impresión %1 de %2 pulgadas saca una dirección del sobre, donde no se puede imprimir. No se ha impreso nada: ajuste %1 a más de %3 y menos de %4 pulgadas.',
     'Le décalage d''impression %1 de %2 pouces fait sortir une adresse de l''enveloppe, où elle ne peut pas s''imprimer. Rien n''a été imprimé : réglez %1 à plus de %3 et moins de %4 pouces.');

INSERT INTO LANG_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, LANG_TEXT_TX)
    SELECT LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH FROM NEW_TEXT;

INSERT INTO LANG_TEXT_TO_LANG (LANG_TEXT_ID, LANG_ID, TRANSLATED_TX)
    SELECT LANG_TEXT_ID, 2, GERMAN FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 3, SPANISH FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 4, FRENCH FROM NEW_TEXT;

DROP TABLE NEW_TEXT;
