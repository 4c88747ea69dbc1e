PRAGMA user_version = 1;
-- The starter catalogue: font styles, design categories and common stationery.
--
-- Measures are inches, written in their shortest decimal form. Metric stationery is converted at
-- four decimals and, where needed, a ten-thousandth smaller, so that the margins plus the grid never
-- exceed the page, neither in inches nor once every measure is rounded to whole twips for the
-- document: a page of labels must print on exactly one sheet.
--
-- Tent cards fold across the middle; only the half that faces the guests is printed, so a card's
-- printed cell is its lower half, and the upper half of the next card is the row gap (or, for the
-- first card, the top margin).

-- Font colours are red + 256 x green + 65536 x blue. Style 1 is the default of every new design.
INSERT INTO FONT_STYLE (FONT_STYLE_ID, FONT_STYLE_NM,
    FONT1_NM, FONT1_SIZE, FONT1_BOLD, FONT1_ITALIC, FONT1_UNDERLINE, FONT1_COLOR,
    FONT2_NM, FONT2_SIZE, FONT2_BOLD, FONT2_ITALIC, FONT2_UNDERLINE, FONT2_COLOR, SPACING) VALUES
    (1, 'Standard', 'Arial', '10', 'Y', 'N', 'N', '0', 'Arial', '9', 'N', 'N', 'N', '0', '0'),
    (2, 'Classic', 'Times New Roman', '11', 'Y', 'N', 'N', '0', 'Times New Roman', '10', 'N', 'N', 'N', '0', '0'),
    (3, 'Large Print', 'Arial', '14', 'Y', 'N', 'N', '0', 'Arial', '12', 'N', 'N', 'N', '0', '0'),
    (4, 'Elegant', 'Georgia', '12', 'N', 'Y', 'N', '6299648', 'Georgia', '10', 'N', 'Y', 'N', '6299648', '0'),
    (5, 'Tent Card', 'Arial', '28', 'Y', 'N', 'N', '0', 'Arial', '16', 'N', 'N', 'N', '0', '0'),
    (6, 'Envelope Address', 'Arial', '12', 'Y', 'N', 'N', '0', 'Arial', '11', 'N', 'N', 'N', '0', '0'),
    (7, 'Small Print', 'Arial', '8', 'Y', 'N', 'N', '0', 'Arial', '7', 'N', 'N', 'N', '0', '0');

INSERT INTO LABEL_DESIGN_CATEGORY_DICT (LABEL_DESIGN_CATEGORY_ID, LABEL_DESIGN_CATEGORY_TX) VALUES
    (1, 'Address Labels (Letter)'),
    (2, 'Address Labels (A4)'),
    (3, 'Return Address Labels'),
    (4, 'Shipping Labels (Letter)'),
    (5, 'Shipping Labels (A4)');

INSERT INTO ENVELOPE_DESIGN_CATEGORY_DICT (ENVELOPE_DESIGN_CATEGORY_ID, ENVELOPE_DESIGN_CATEGORY_TX) VALUES
    (1, 'Business Envelopes'),
    (2, 'Invitation Envelopes'),
    (3, 'International Envelopes'),
    (4, 'Booklet Envelopes');

INSERT INTO TENT_CARD_DESIGN_CATEGORY_DICT (TENT_CARD_DESIGN_CATEGORY_ID, TENT_CARD_DESIGN_CATEGORY_TX) VALUES
    (1, 'Tent Cards (Letter)'),
    (2, 'Tent Cards (A4)');

-- Label sheets: Letter is 8.5 x 11 in, A4 8.2677 x 11.6929 in. The text sits in the middle of
-- each label, on the left (alignment 1).
INSERT INTO LABEL_DESIGN (LABEL_DESIGN_ID, LABEL_DESIGN_NB, LABEL_DESIGN_DESC,
    PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB,
    ROWS_NB, COLUMNS_NB, ROW_HEIGHT_NB, ROW_BUFFER_HEIGHT_NB, COLUMN_WIDTH_NB, COLUMN_BUFFER_WIDTH_NB,
    LABEL_DESIGN_CATEGORY_ID, FAVORITE_FG, LABEL_ALIGNMENT_ID, FONT_STYLE_ID) VALUES
    (1, '5160', 'Address labels 1 x 2-5/8 in, 30 per sheet', '8.5', '11', '0.5', '0.5', '0.1875', '0.1875', '10', '3', '1', '0', '2.625', '0.125', 1, 'N', 1, 1),
    (2, '5161', 'Address labels 1 x 4 in, 20 per sheet', '8.5', '11', '0.5', '0.5', '0.15625', '0.15625', '10', '2', '1', '0', '4', '0.1875', 1, 'N', 1, 1),
    (3, '5162', 'Address labels 1-1/3 x 4 in, 14 per sheet', '8.5', '11', '0.8333', '0.8333', '0.15625', '0.15625', '7', '2', '1.3333', '0', '4', '0.1875', 1, 'N', 1, 1),
    (4, '5159', 'Address labels 1-1/2 x 4 in, 14 per sheet', '8.5', '11', '0.25', '0.25', '0.15625', '0.15625', '7', '2', '1.5', '0', '4', '0.1875', 1, 'N', 1, 1),
    (5, '5167', 'Return address labels 1/2 x 1-3/4 in, 80 per sheet', '8.5', '11', '0.5', '0.5', '0.28125', '0.28125', '20', '4', '0.5', '0', '1.75', '0.3125', 3, 'N', 1, 7),
    (6, '5163', 'Shipping labels 2 x 4 in, 10 per sheet', '8.5', '11', '0.5', '0.5', '0.15625', '0.15625', '5', '2', '2', '0', '4', '0.1875', 4, 'N', 1, 1),
    (7, '5164', 'Shipping labels 3-1/3 x 4 in, 6 per sheet', '8.5', '11', '0.5', '0.5', '0.15625', '0.15625', '3', '2', '3.3333', '0', '4', '0.1875', 4, 'N', 1, 1),
    (8, 'L7160', 'Address labels 63.5 x 38.1 mm, 21 per sheet', '8.2677', '11.6929', '0.5964', '0.5964', '0.2836', '0.2836', '7', '3', '1.5', '0', '2.5', '0.1', 2, 'N', 1, 1),
    (9, 'L7159', 'Address labels 63.5 x 33.9 mm, 24 per sheet', '8.2677', '11.6929', '0.5079', '0.5079', '0.2836', '0.2836', '8', '3', '1.3346', '0', '2.5', '0.1', 2, 'N', 1, 1),
    (10, 'L7161', 'Address labels 63.5 x 46.6 mm, 18 per sheet', '8.2677', '11.6929', '0.3426', '0.3426', '0.2836', '0.2836', '6', '3', '1.8346', '0', '2.5', '0.1', 2, 'N', 1, 1),
    (11, 'L7163', 'Address labels 99.1 x 38.1 mm, 14 per sheet', '8.2677', '11.6929', '0.5964', '0.5964', '0.1829', '0.1829', '7', '2', '1.5', '0', '3.9016', '0.0984', 2, 'N', 1, 1),
    (12, 'L7162', 'Address labels 99.1 x 33.9 mm, 16 per sheet', '8.2677', '11.6929', '0.5079', '0.5079', '0.1829', '0.1829', '8', '2', '1.3346', '0', '3.9016', '0.0984', 2, 'N', 1, 1),
    (13, 'L7651', 'Mini address labels 38.1 x 21.2 mm, 65 per sheet', '8.2677', '11.6929', '0.4211', '0.4211', '0.1864', '0.1864', '13', '5', '0.8346', '0', '1.5', '0.0984', 3, 'N', 1, 7),
    (14, 'L7165', 'Parcel labels 99.1 x 67.7 mm, 8 per sheet', '8.2677', '11.6929', '0.5156', '0.5156', '0.1829', '0.1829', '4', '2', '2.6654', '0', '3.9016', '0.0984', 5, 'N', 1, 1),
    (15, 'L7173', 'Parcel labels 99.1 x 57 mm, 10 per sheet', '8.2677', '11.6929', '0.2357', '0.2357', '0.1829', '0.1829', '5', '2', '2.2441', '0', '3.9016', '0.0984', 5, 'N', 1, 1);

-- Tent-card sheets: the name stands in the middle of the card's face (alignment 4).
INSERT INTO TENT_CARD_DESIGN (TENT_CARD_DESIGN_ID, TENT_CARD_DESIGN_NB, TENT_CARD_DESIGN_DESC,
    PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB,
    ROWS_NB, COLUMNS_NB, ROW_HEIGHT_NB, ROW_BUFFER_HEIGHT_NB, COLUMN_WIDTH_NB, COLUMN_BUFFER_WIDTH_NB,
    TENT_CARD_DESIGN_CATEGORY_ID, FAVORITE_FG, LABEL_ALIGNMENT_ID, FONT_STYLE_ID, LANDSCAPE_FG) VALUES
    (1, '2', 'Tent cards 8-1/2 x 5-1/2 in, 2 per sheet, folded to 8-1/2 x 2-3/4 in', '8.5', '11', '2.75', '0', '0.25', '0.25', '2', '1', '2.75', '2.75', '8', '0', 1, 'N', 4, 5, 'N'),
    (2, '4', 'Tent cards 4-1/4 x 5-1/2 in, 4 per sheet, folded to 4-1/4 x 2-3/4 in', '8.5', '11', '2.75', '0', '0.125', '0.125', '2', '2', '2.75', '2.75', '4', '0.25', 1, 'N', 4, 5, 'N'),
    (3, '1', 'Large tent card 11 x 8-1/2 in, 1 per sheet, folded to 11 x 4-1/4 in', '11', '8.5', '4.25', '0', '0.5', '0.5', '1', '1', '4.25', '0', '10', '0', 1, 'N', 4, 5, 'Y'),
    (4, '2', 'Tent cards 210 x 148.5 mm, 2 per sheet, folded to 210 x 74 mm', '8.2677', '11.6929', '2.9232', '0', '0.25', '0.25', '2', '1', '2.9232', '2.9232', '7.7677', '0', 2, 'N', 4, 5, 'N'),
    (5, '4', 'Tent cards 105 x 148.5 mm, 4 per sheet, folded to 105 x 74 mm', '8.2677', '11.6929', '2.9232', '0', '0.125', '0.125', '2', '2', '2.9232', '2.9232', '3.8838', '0.25', 2, 'N', 4, 5, 'N'),
    (6, '1', 'Large tent card 297 x 210 mm, 1 per sheet, folded to 297 x 105 mm', '11.6929', '8.2677', '4.1335', '0', '0.5', '0.5', '1', '1', '4.1335', '0', '10.6929', '0', 2, 'N', 4, 5, 'Y');

-- Envelopes, width along the long edge as they are printed (landscape). The return address starts
-- at the top and left margins; the delivery address at its position from the envelope's left and
-- top edges, left-aligned (alignment 0). The bottom margin stays within half an inch, which the
-- delivery address's block needs below it.
INSERT INTO ENVELOPE_DESIGN (ENVELOPE_DESIGN_ID, ENVELOPE_DESIGN_NB, ENVELOPE_DESIGN_DESC,
    PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB,
    ADDRESS_POSITION_X, ADDRESS_POSITION_Y, ENVELOPE_DESIGN_CATEGORY_ID, FAVORITE_FG, ALIGNMENT_ID,
    RA_FONT_STYLE_ID, TA_FONT_STYLE_ID) VALUES
    (1, '#10', 'Business envelope #10, 4-1/8 x 9-1/2 in', '9.5', '4.125', '0.25', '0.25', '0.25', '0.25', '4', '2', 1, 'N', 0, 1, 6),
    (2, '#9', 'Business envelope #9, 3-7/8 x 8-7/8 in', '8.875', '3.875', '0.25', '0.25', '0.25', '0.25', '3.75', '1.875', 1, 'N', 0, 1, 6),
    (3, '#12', 'Business envelope #12, 4-3/4 x 11 in', '11', '4.75', '0.25', '0.25', '0.25', '0.25', '4.5', '2.25', 1, 'N', 0, 1, 6),
    (4, '#14', 'Business envelope #14, 5 x 11-1/2 in', '11.5', '5', '0.25', '0.25', '0.25', '0.25', '4.75', '2.5', 1, 'N', 0, 1, 6),
    (5, '#6-3/4', 'Personal envelope #6-3/4, 3-5/8 x 6-1/2 in', '6.5', '3.625', '0.25', '0.25', '0.25', '0.25', '2.5', '1.625', 1, 'N', 0, 1, 6),
    (6, '#7-3/4', 'Monarch envelope #7-3/4, 3-7/8 x 7-1/2 in', '7.5', '3.875', '0.25', '0.25', '0.25', '0.25', '3', '1.875', 1, 'N', 0, 1, 6),
    (7, 'A2', 'Invitation envelope A2, 4-3/8 x 5-3/4 in', '5.75', '4.375', '0.25', '0.25', '0.25', '0.25', '2.125', '2', 2, 'N', 0, 1, 6),
    (8, 'A6', 'Invitation envelope A6, 4-3/4 x 6-1/2 in', '6.5', '4.75', '0.25', '0.25', '0.25', '0.25', '2.5', '2.25', 2, 'N', 0, 1, 6),
    (9, 'A7', 'Invitation envelope A7, 5-1/4 x 7-1/4 in', '7.25', '5.25', '0.25', '0.25', '0.25', '0.25', '2.875', '2.5', 2, 'N', 0, 1, 6),
    (10, 'A9', 'Invitation envelope A9, 5-3/4 x 8-3/4 in', '8.75', '5.75', '0.25', '0.25', '0.25', '0.25', '3.5', '2.75', 2, 'N', 0, 1, 6),
    (11, 'DL', 'DL envelope, 110 x 220 mm', '8.6614', '4.3307', '0.25', '0.25', '0.25', '0.25', '3.75', '2', 3, 'N', 0, 1, 6),
    (12, 'C6', 'C6 envelope, 114 x 162 mm', '6.378', '4.4882', '0.25', '0.25', '0.25', '0.25', '2.5', '2.125', 3, 'N', 0, 1, 6),
    (13, 'C5', 'C5 envelope, 162 x 229 mm', '9.0157', '6.378', '0.25', '0.25', '0.25', '0.25', '3.75', '3', 3, 'N', 0, 1, 6),
    (14, '6 x 9', 'Booklet envelope, 6 x 9 in', '9', '6', '0.25', '0.25', '0.25', '0.25', '3.5', '2.75', 4, 'N', 0, 1, 6);
