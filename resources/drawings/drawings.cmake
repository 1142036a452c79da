# The outline drawings, one per key of the drawing table. drawgen writes each
# as SVG from the housing data (drawings/housings.json) and svgraster turns it
# into the picture the table names, ":/png/waiguantu/<key>-<description>_00.png",
# at the SVG's own size (2400 px wide: sharp when enlarged twice).
#
# Sets drawing_outputs (the pictures) and drawing_qrc_entries (their lines of
# the resource file, under the prefix /png).

set(drawing_table ${CMAKE_CURRENT_SOURCE_DIR}/product/drawings.json)
set(housing_data ${CMAKE_CURRENT_SOURCE_DIR}/drawings/housings.json)
set(drawing_svg_dir ${CMAKE_CURRENT_BINARY_DIR}/drawings)
set(drawing_png_dir ${CMAKE_CURRENT_BINARY_DIR}/waiguantu)
file(MAKE_DIRECTORY ${drawing_png_dir})

# The picture names come from the drawing table, read again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${drawing_table})
file(READ ${drawing_table} drawing_json)
string(JSON drawing_count LENGTH "${drawing_json}")
math(EXPR drawing_last "${drawing_count} - 1")

set(drawing_svgs)
set(drawing_outputs)
set(drawing_qrc_entries)
foreach(index RANGE ${drawing_last})
  string(JSON path GET "${drawing_json}" ${index} path)
  string(REGEX REPLACE "^:/png/waiguantu/(.*)\\.png$" "\\1" name "${path}")
  set(svg ${drawing_svg_dir}/${name}.svg)
  set(png ${drawing_png_dir}/${name}.png)
  list(APPEND drawing_svgs ${svg})
  add_custom_command(
    OUTPUT ${png}
    COMMAND svgraster ${svg} ${png}
    DEPENDS svgraster ${svg}
    COMMENT "Rasterising the outline drawing ${name}"
    VERBATIM)
  list(APPEND drawing_outputs ${png})
  string(APPEND drawing_qrc_entries "    <file alias=\"waiguantu/${name}.png\">${png}</file>\n")
endforeach()

# One run writes every drawing; it fails on a fault in the data, a key
# without a housing, or a drawing whose annotations would overlap.
add_custom_command(
  OUTPUT ${drawing_svgs}
  COMMAND drawgen ${housing_data} ${drawing_table} ${drawing_svg_dir}
  DEPENDS drawgen ${housing_data} ${drawing_table}
  COMMENT "Generating the outline drawings"
  VERBATIM)
