# Writes a C++ source that holds the asset manifest, so that the program can check an asset
# folder from any directory.
#   cmake -DMANIFEST=assets/manifest.tsv -DTEMPLATE=embedded_manifest.cpp.in -DOUTPUT=out.cpp -P ...
# The text goes in unchanged (no variable expansion), and the source is rewritten only when it
# changes, so that an untouched manifest rebuilds nothing.
file(READ "${MANIFEST}" manifest_text)
string(FIND "${manifest_text}" ")manifest_tsv\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${MANIFEST} contains the raw string delimiter of the embedded copy")
endif()
file(READ "${TEMPLATE}" template)
string(REPLACE "@MANIFEST_TEXT@" "${manifest_text}" source "${template}")
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
