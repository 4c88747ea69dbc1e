# Installs the menu entry, which names the installed executable by its full path, wherever the
# prefix is. Exec quotes that path as a desktop entry quotes an argument: within double quotes a
# " ` $ or \ is escaped by a backslash, and every backslash escaped once more for the entry's
# value, so a prefix whose folders hold blanks, apostrophes or dollar signs starts the program. A
# per cent sign is written %%, as the entry's field codes (%f, %u) begin with one: a prefix such as
# ".../100% sure" would otherwise name a field code that is none. GLib (GNOME's menus, gio launch)
# looks the program up before it reads %% as %, and finds none of that name: where the path holds a
# per cent sign, the entry starts the shell, which GLib finds, and the shell the path it is handed
# as its $0, with its %% read, whatever else the path holds (env, say, would take a path holding an
# equals sign for a variable to set, and start nothing).
# Given ENTRY_IN (the entry's template) and ENTRY (the entry made from it).
set(_executable "${CMAKE_INSTALL_PREFIX}/bin/quenbrook")
string(REPLACE "\\" "\\\\\\\\" _executable "${_executable}")
string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" _executable "${_executable}")
set(QB_INSTALLED_EXEC "\"${_executable}\"")
if(_executable MATCHES "%")
  string(REPLACE "%" "%%" _executable "${_executable}")
  set(QB_INSTALLED_EXEC "sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"${_executable}\"")
endif()
configure_file("${ENTRY_IN}" "${ENTRY}" @ONLY)
file(INSTALL "${ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
