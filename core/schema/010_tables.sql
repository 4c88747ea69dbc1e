-- The tables of the program database.
--
-- Keys are plain INTEGER columns: the program hands out new keys itself (the largest key plus 1)
-- and writes every value as a quoted text literal, which INTEGER affinity turns back into a
-- number, so an unquoted id in a WHERE clause finds the row. Measures, sizes, counts, colours
-- and flags are TEXT, so a value reads back exactly as it was written ("8.50" stays "8.50",
-- "11" never becomes "11.0"). Texts compare and sort ignoring case, as the program expects.
--
-- The program database is opened with PRAGMA foreign_keys = ON: a design may only name a font
-- style and a category that exist, and a style or category that a design uses cannot be deleted.
-- The refusal to delete a used style carries the table's name in the words
-- "'LABEL_DESIGN' includes related" (or ENVELOPE_DESIGN, TENT_CARD_DESIGN), which the message box
-- turns into its own text; the triggers at the end give that refusal before the foreign key
-- check would, and also on a connection that forgot to switch foreign keys on.
--
-- Versions: a user's database is never replaced by a newer one, it is brought up to date. This
-- script always describes the newest tables and names their version below; a new table or column
-- is added to a user's older database as it stands here (a new column needs no NOT NULL without
-- a default). Rows never change once shipped: a script holds the rows of one version and names
-- it on its first line, and rows of a later version go into a script of their own, numbered after
-- the others. A user's database receives only the rows of versions newer than its own.
PRAGMA user_version = 1;

-- Interface languages (dictionary kind 2); never written by the program.
CREATE TABLE LANG_DICT (
    LANG_ID INTEGER PRIMARY KEY,
    LANG_NM TEXT COLLATE NOCASE
);

-- One base (English) text per interface-text number.
CREATE TABLE LANG_TEXT (
    LANG_TEXT_ID INTEGER PRIMARY KEY,
    LANG_CONSTANT_TX TEXT COLLATE NOCASE,
    LANG_TEXT_TX TEXT COLLATE NOCASE
);

-- One translation per text and language; English needs none.
CREATE TABLE LANG_TEXT_TO_LANG (
    LANG_TEXT_ID INTEGER NOT NULL REFERENCES LANG_TEXT (LANG_TEXT_ID) ON DELETE CASCADE,
    LANG_ID INTEGER NOT NULL REFERENCES LANG_DICT (LANG_ID) ON DELETE CASCADE,
    TRANSLATED_TX TEXT COLLATE NOCASE,
    PRIMARY KEY (LANG_TEXT_ID, LANG_ID)
);
CREATE INDEX LANG_TEXT_TO_LANG_LANG_ID ON LANG_TEXT_TO_LANG (LANG_ID);

-- The id/text dictionaries: the id is always the first column and the text the second.
CREATE TABLE LABEL_DESIGN_CATEGORY_DICT (
    LABEL_DESIGN_CATEGORY_ID INTEGER PRIMARY KEY,
    LABEL_DESIGN_CATEGORY_TX TEXT COLLATE NOCASE
);

CREATE TABLE ENVELOPE_DESIGN_CATEGORY_DICT (
    ENVELOPE_DESIGN_CATEGORY_ID INTEGER PRIMARY KEY,
    ENVELOPE_DESIGN_CATEGORY_TX TEXT COLLATE NOCASE
);

CREATE TABLE TENT_CARD_DESIGN_CATEGORY_DICT (
    TENT_CARD_DESIGN_CATEGORY_ID INTEGER PRIMARY KEY,
    TENT_CARD_DESIGN_CATEGORY_TX TEXT COLLATE NOCASE
);

CREATE TABLE MY_LIST_DICT (
    MY_LIST_ID INTEGER PRIMARY KEY,
    MY_LIST_TX TEXT COLLATE NOCASE
);

-- The names of the user's My Lists. Deleting a list deletes its entries with it: left behind,
-- they would turn up again in the next new list, which takes the same id.
CREATE TABLE MY_LIST_ITEM (
    MY_LIST_ITEM_ID INTEGER PRIMARY KEY,
    MY_LIST_ITEM_LINE1 TEXT COLLATE NOCASE,
    MY_LIST_ITEM_LINE2 TEXT COLLATE NOCASE,
    MY_LIST_ID INTEGER REFERENCES MY_LIST_DICT (MY_LIST_ID) ON DELETE CASCADE
);
CREATE INDEX MY_LIST_ITEM_MY_LIST_ID ON MY_LIST_ITEM (MY_LIST_ID);

-- Scratch table of the CSV import: the header fields of the file chosen last.
CREATE TABLE IMPORT_FIELD (
    IMPORT_FIELD_ID INTEGER PRIMARY KEY,
    IMPORT_FIELD_NM TEXT COLLATE NOCASE
);

-- Font styles: font 1 dresses the top text, font 2 the lines below. Sizes and spacing are points
-- as decimal text, colours red + 256 x green + 65536 x blue as decimal text, flags "Y" or "N".
-- Style 1 is the default and always exists.
CREATE TABLE FONT_STYLE (
    FONT_STYLE_ID INTEGER PRIMARY KEY,
    FONT_STYLE_NM TEXT COLLATE NOCASE,
    FONT1_NM TEXT COLLATE NOCASE,
    FONT1_SIZE TEXT,
    FONT1_BOLD TEXT COLLATE NOCASE,
    FONT1_ITALIC TEXT COLLATE NOCASE,
    FONT1_UNDERLINE TEXT COLLATE NOCASE,
    FONT1_COLOR TEXT,
    FONT2_NM TEXT COLLATE NOCASE,
    FONT2_SIZE TEXT,
    FONT2_BOLD TEXT COLLATE NOCASE,
    FONT2_ITALIC TEXT COLLATE NOCASE,
    FONT2_UNDERLINE TEXT COLLATE NOCASE,
    FONT2_COLOR TEXT,
    SPACING TEXT
);

-- Label sheets: page, margins and the grid of labels, in inches (rows and columns as counts).
CREATE TABLE LABEL_DESIGN (
    LABEL_DESIGN_ID INTEGER PRIMARY KEY,
    LABEL_DESIGN_NB TEXT COLLATE NOCASE,
    LABEL_DESIGN_DESC TEXT COLLATE NOCASE,
    PAPER_WIDTH_NB TEXT,
    PAPER_HEIGHT_NB TEXT,
    MARGIN_TOP_NB TEXT,
    MARGIN_BOTTOM_NB TEXT,
    MARGIN_LEFT_NB TEXT,
    MARGIN_RIGHT_NB TEXT,
    ROWS_NB TEXT,
    COLUMNS_NB TEXT,
    ROW_HEIGHT_NB TEXT,
    ROW_BUFFER_HEIGHT_NB TEXT,
    COLUMN_WIDTH_NB TEXT,
    COLUMN_BUFFER_WIDTH_NB TEXT,
    LABEL_DESIGN_CATEGORY_ID INTEGER REFERENCES LABEL_DESIGN_CATEGORY_DICT (LABEL_DESIGN_CATEGORY_ID),
    FAVORITE_FG TEXT COLLATE NOCASE,
    LABEL_ALIGNMENT_ID INTEGER,
    FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID)
);
CREATE INDEX LABEL_DESIGN_CATEGORY ON LABEL_DESIGN (LABEL_DESIGN_CATEGORY_ID);
CREATE INDEX LABEL_DESIGN_FONT_STYLE ON LABEL_DESIGN (FONT_STYLE_ID);

-- Tent-card sheets: laid out like label sheets, plus the landscape flag.
CREATE TABLE TENT_CARD_DESIGN (
    TENT_CARD_DESIGN_ID INTEGER PRIMARY KEY,
    TENT_CARD_DESIGN_NB TEXT COLLATE NOCASE,
    TENT_CARD_DESIGN_DESC TEXT COLLATE NOCASE,
    PAPER_WIDTH_NB TEXT,
    PAPER_HEIGHT_NB TEXT,
    MARGIN_TOP_NB TEXT,
    MARGIN_BOTTOM_NB TEXT,
    MARGIN_LEFT_NB TEXT,
    MARGIN_RIGHT_NB TEXT,
    ROWS_NB TEXT,
    COLUMNS_NB TEXT,
    ROW_HEIGHT_NB TEXT,
    ROW_BUFFER_HEIGHT_NB TEXT,
    COLUMN_WIDTH_NB TEXT,
    COLUMN_BUFFER_WIDTH_NB TEXT,
    TENT_CARD_DESIGN_CATEGORY_ID INTEGER REFERENCES TENT_CARD_DESIGN_CATEGORY_DICT (TENT_CARD_DESIGN_CATEGORY_ID),
    FAVORITE_FG TEXT COLLATE NOCASE,
    LABEL_ALIGNMENT_ID INTEGER,
    FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID),
    LANDSCAPE_FG TEXT COLLATE NOCASE
);
CREATE INDEX TENT_CARD_DESIGN_CATEGORY ON TENT_CARD_DESIGN (TENT_CARD_DESIGN_CATEGORY_ID);
CREATE INDEX TENT_CARD_DESIGN_FONT_STYLE ON TENT_CARD_DESIGN (FONT_STYLE_ID);

-- Envelopes: size, margins and the delivery address's position from the envelope's left and top
-- edges, in inches; one style for the return address, one for the delivery address.
CREATE TABLE ENVELOPE_DESIGN (
    ENVELOPE_DESIGN_ID INTEGER PRIMARY KEY,
    ENVELOPE_DESIGN_NB TEXT COLLATE NOCASE,
    ENVELOPE_DESIGN_DESC TEXT COLLATE NOCASE,
    PAPER_WIDTH_NB TEXT,
    PAPER_HEIGHT_NB TEXT,
    MARGIN_TOP_NB TEXT,
    MARGIN_BOTTOM_NB TEXT,
    MARGIN_LEFT_NB TEXT,
    MARGIN_RIGHT_NB TEXT,
    ADDRESS_POSITION_X TEXT,
    ADDRESS_POSITION_Y TEXT,
    ENVELOPE_DESIGN_CATEGORY_ID INTEGER REFERENCES ENVELOPE_DESIGN_CATEGORY_DICT (ENVELOPE_DESIGN_CATEGORY_ID),
    FAVORITE_FG TEXT COLLATE NOCASE,
    ALIGNMENT_ID INTEGER,
    RA_FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID),
    TA_FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID)
);
CREATE INDEX ENVELOPE_DESIGN_CATEGORY ON ENVELOPE_DESIGN (ENVELOPE_DESIGN_CATEGORY_ID);
CREATE INDEX ENVELOPE_DESIGN_RA_FONT_STYLE ON ENVELOPE_DESIGN (RA_FONT_STYLE_ID);
CREATE INDEX ENVELOPE_DESIGN_TA_FONT_STYLE ON ENVELOPE_DESIGN (TA_FONT_STYLE_ID);

-- A style in use stays: the refusal names the first design table that still uses it.
CREATE TRIGGER FONT_STYLE_IN_USE BEFORE DELETE ON FONT_STYLE
BEGIN
    SELECT RAISE(ABORT, 'The record cannot be deleted or changed because table ''LABEL_DESIGN'' includes related records.')
    WHERE EXISTS (SELECT 1 FROM LABEL_DESIGN WHERE FONT_STYLE_ID = OLD.FONT_STYLE_ID);
    SELECT RAISE(ABORT, 'The record cannot be deleted or changed because table ''ENVELOPE_DESIGN'' includes related records.')
    WHERE EXISTS (SELECT 1 FROM ENVELOPE_DESIGN
                  WHERE RA_FONT_STYLE_ID = OLD.FONT_STYLE_ID OR TA_FONT_STYLE_ID = OLD.FONT_STYLE_ID);
    SELECT RAISE(ABORT, 'The record cannot be deleted or changed because table ''TENT_CARD_DESIGN'' includes related records.')
    WHERE EXISTS (SELECT 1 FROM TENT_CARD_DESIGN WHERE FONT_STYLE_ID = OLD.FONT_STYLE_ID);
END;

-- A category in use stays, with words about the category (the style texts would mislead here).
CREATE TRIGGER LABEL_DESIGN_CATEGORY_IN_USE BEFORE DELETE ON LABEL_DESIGN_CATEGORY_DICT
BEGIN
    SELECT RAISE(ABORT, 'Cannot delete this category: label designs belong to it.')
    WHERE EXISTS (SELECT 1 FROM LABEL_DESIGN WHERE LABEL_DESIGN_CATEGORY_ID = OLD.LABEL_DESIGN_CATEGORY_ID);
END;

CREATE TRIGGER ENVELOPE_DESIGN_CATEGORY_IN_USE BEFORE DELETE ON ENVELOPE_DESIGN_CATEGORY_DICT
BEGIN
    SELECT RAISE(ABORT, 'Cannot delete this category: envelope designs belong to it.')
    WHERE EXISTS (SELECT 1 FROM ENVELOPE_DESIGN WHERE ENVELOPE_DESIGN_CATEGORY_ID = OLD.ENVELOPE_DESIGN_CATEGORY_ID);
END;

CREATE TRIGGER TENT_CARD_DESIGN_CATEGORY_IN_USE BEFORE DELETE ON TENT_CARD_DESIGN_CATEGORY_DICT
BEGIN
    SELECT RAISE(ABORT, 'Cannot delete this category: tent-card designs belong to it.')
    WHERE EXISTS (SELECT 1 FROM TENT_CARD_DESIGN WHERE TENT_CARD_DESIGN_CATEGORY_ID = OLD.TENT_CARD_DESIGN_CATEGORY_ID);
END;
