# Installs the menu entry, which names the installed executable by its full path, wherever the
# prefix is. Exec quotes that path as a desktop entry quotes an argument: within double quotes a
# " ` $ or \ is escaped by a backslash, and every backslash escaped once more for the entry's
# value, so a prefix whose folders hold blanks, apostrophes or dollar signs starts the program. A
# per cent sign is written %%, as the entry's field codes (%f, %u) begin with one: a prefix such as
# ".../100% sure" would otherwise name a field code that is none.
# Given ENTRY_IN (the entry's template) and ENTRY (the entry made from it).
set(QB_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/bin/quenbrook")
string(REPLACE "\\" "\\\\\\\\" QB_INSTALLED_EXECUTABLE "${QB_INSTALLED_EXECUTABLE}")
string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" QB_INSTALLED_EXECUTABLE "${QB_INSTALLED_EXECUTABLE}")
string(REPLACE "%" "%%" QB_INSTALLED_EXECUTABLE "${QB_INSTALLED_EXECUTABLE}")
configure_file("${ENTRY_IN}" "${ENTRY}" @ONLY)
file(INSTALL "${ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
