# Writes a C++ source that holds the asset manifest, so that the program can check an asset
# folder from any directory.
#   cmake -DMANIFEST=assets/manifest.tsv -DTEMPLATE=embedded_manifest.cpp.in -DOUTPUT=out.cpp -P ...
file(READ "${MANIFEST}" MANIFEST_TEXT)
string(FIND "${MANIFEST_TEXT}" ")manifest_tsv\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${MANIFEST} contains the raw string delimiter of the embedded copy")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
