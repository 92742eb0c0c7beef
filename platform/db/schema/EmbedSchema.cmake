# Writes the C++ source that holds the schema's routines: every file of
# ROUTINES (comma-separated, in the order of creation) as a name and its
# text. Run at build time, so that editing a routine rebuilds the source.
set(out "// Made by platform/db/schema/EmbedSchema.cmake from the files of platform/db/schema.\n")
string(APPEND out "#include \"platform/db/SchemaRoutines.h\"\n\nnamespace kantova::db {\n\n")
string(APPEND out "const std::vector<SchemaRoutine>& SchemaRoutines::all() {\n  static const std::vector<SchemaRoutine> routines = {\n")
string(REPLACE "," ";" ROUTINES "${ROUTINES}")
foreach(file IN LISTS ROUTINES)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${SOURCE_DIR}/${file}" text)
  string(APPEND out "      {\"${name}\", R\"KANTOVA_SQL(${text})KANTOVA_SQL\"},\n")
endforeach()
string(APPEND out "  };\n  return routines;\n}\n\n}  // namespace kantova::db\n")
file(WRITE "${OUTPUT}.new" "${out}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
