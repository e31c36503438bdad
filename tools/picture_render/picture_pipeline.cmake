# The build-time picture pipeline of the picture library.
#
# qv_add_pictures(TABLE <file> SOURCES <dir> OUTPUT <dir>
#                 TABLE_ROWS <var> PICTURE_STORE <var> PICTURES <var>)
#
# Reads the picture table (one "id number" line a row), finds the picture sources
# <dir>/<subject letter>/<id>.tex and adds one render command per decade of families (m_10 to
# m_19 and so on): the batches render in parallel, and a batch renders again only the sources
# that changed since its last run.
# Writes, in the build tree, the table rows as C++ initialisers (TABLE_ROWS) and a C++ source
# that embeds every rendered PNG under its resource number (PICTURE_STORE); PICTURES receives
# the rendered PNGs, which the embedding source depends on.
#
# qv_add_figure_layers(TARGET <name> SOURCES <dir> OUTPUT <dir>)
#
# Adds a target that renders every figure (<dir>/<letter>/*_bild.tex) as the library has it,
# and its letters alone, its lines and points alone and these with their dashed lines drawn
# solid, cut alike, into OUTPUT: <id>.png, <id>_letters.png, <id>_lines.png and
# <id>_solid.png. For the tests that keep letters clear of lines and the ink dark.

set(QV_PICTURE_RENDER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/render_pictures.sh)

function(qv_add_pictures)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TABLE;SOURCES;OUTPUT;TABLE_ROWS;PICTURE_STORE;PICTURES" "")

  find_program(QV_BASH bash REQUIRED)
  find_program(QV_LATEX latex REQUIRED)
  find_program(QV_PDFLATEX pdflatex REQUIRED)
  find_program(QV_DVIPNG dvipng REQUIRED)
  find_program(QV_GS gs REQUIRED)
  # The versioned name first: Debian's ImageMagick, whatever else is on PATH.
  find_program(QV_CONVERT NAMES convert-im6.q16 convert REQUIRED)

  # The table: rows in table order, each id once, each number once.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_TABLE})
  file(STRINGS ${arg_TABLE} lines)
  set(rows "")
  set(first_number "")
  set(last_number "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([a-z]_[0-9]+_[0-9a-z]+) ([0-9]+)$")
      message(FATAL_ERROR "${arg_TABLE}: not a row \"id number\": \"${line}\"")
    endif()
    set(id ${CMAKE_MATCH_1})
    set(number ${CMAKE_MATCH_2})
    if(DEFINED number_of_${id})
      message(FATAL_ERROR "${arg_TABLE}: ${id} stands in two rows")
    endif()
    if(DEFINED id_of_${number})
      message(FATAL_ERROR "${arg_TABLE}: ${number} stands in two rows")
    endif()
    set(number_of_${id} ${number})
    set(id_of_${number} ${id})
    string(APPEND rows "{\"${id}\", ${number}},\n")
    if(first_number STREQUAL "" OR number LESS first_number)
      set(first_number ${number})
    endif()
    if(last_number STREQUAL "" OR number GREATER last_number)
      set(last_number ${number})
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${arg_OUTPUT}/picture_table_rows.inc CONTENT "${rows}")

  # The sources, grouped by decade of family numbers: "m_39_bild" and "m_31_2" go to "m_3x".
  file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES}/*/*.tex)
  set(batches "")
  foreach(source IN LISTS sources)
    get_filename_component(id ${source} NAME_WE)
    get_filename_component(dir ${source} DIRECTORY)
    get_filename_component(dir ${dir} NAME)
    if(NOT DEFINED number_of_${id})
      message(FATAL_ERROR "${source}: no row of the picture table has the id ${id}")
    endif()
    string(SUBSTRING ${id} 0 1 letter)
    if(NOT dir STREQUAL letter)
      message(FATAL_ERROR "${source}: the picture of ${id} belongs in ${arg_SOURCES}/${letter}/")
    endif()
    string(REGEX MATCH "^[a-z]_([0-9]+)_" family ${id})
    math(EXPR decade "${CMAKE_MATCH_1} / 10")
    set(batch ${letter}_${decade}x)
    list(APPEND batches ${batch})
    list(APPEND sources_of_${batch} ${source})
    set(has_picture_${number_of_${id}} ${id})
  endforeach()
  list(REMOVE_DUPLICATES batches)

  set(png_dir ${arg_OUTPUT}/pictures)
  set(format ${arg_OUTPUT}/tex/qvformula)
  set(style ${arg_SOURCES}/style.tex)
  set(figure_style ${arg_SOURCES}/figure_style.tex)
  set(tools ${arg_OUTPUT}/tex/tools.sh)
  set_property(GLOBAL PROPERTY QV_PICTURE_TOOLS ${tools})
  file(CONFIGURE OUTPUT ${tools} CONTENT [[
latex='${QV_LATEX}'
pdflatex='${QV_PDFLATEX}'
dvipng='${QV_DVIPNG}'
gs='${QV_GS}'
convert='${QV_CONVERT}'
]])

  add_custom_command(OUTPUT ${format}.fmt
    COMMAND ${QV_BASH} ${QV_PICTURE_RENDER_SCRIPT} ${tools} format ${format} ${arg_SOURCES}
    DEPENDS ${style} ${tools} ${QV_PICTURE_RENDER_SCRIPT}
    COMMENT "Preparing the LaTeX format of the formula pictures"
    VERBATIM)

  set(pictures "")
  foreach(batch IN LISTS batches)
    set(outputs "")
    set(depends ${sources_of_${batch}} ${tools} ${QV_PICTURE_RENDER_SCRIPT})
    foreach(source IN LISTS sources_of_${batch})
      get_filename_component(id ${source} NAME_WE)
      list(APPEND outputs ${png_dir}/${id}.png)
      if(id MATCHES "_bild$")
        list(APPEND depends ${style} ${figure_style})
      else()
        list(APPEND depends ${format}.fmt)
      endif()
    endforeach()
    list(REMOVE_DUPLICATES depends)
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${QV_BASH} ${QV_PICTURE_RENDER_SCRIPT} ${tools} batch ${format} ${arg_SOURCES}
        ${arg_OUTPUT}/render/${batch} ${png_dir} ${sources_of_${batch}}
      DEPENDS ${depends}
      COMMENT "Rendering the pictures of ${batch}"
      VERBATIM)
    list(APPEND pictures ${outputs})
  endforeach()

  # Every picture under its resource number, embedded with .incbin; a number without a
  # picture gets an empty entry. An entry is the offset of the PNG from the index and its size.
  set(index "")
  set(blobs "")
  foreach(number RANGE ${first_number} ${last_number})
    if(DEFINED has_picture_${number})
      string(APPEND index "  .long .Lpicture_${number} - qv_picture_index, .Lpicture_${number}_end - .Lpicture_${number}\n")
      string(APPEND blobs ".Lpicture_${number}:\n  .incbin \"${png_dir}/${has_picture_${number}}.png\"\n.Lpicture_${number}_end:\n")
    else()
      string(APPEND index "  .long 0, 0\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${arg_OUTPUT}/picture_store.cpp @ONLY CONTENT [[
// Generated by the picture pipeline from the picture table and the rendered pictures.
#include "picture_library/picture_store.h"

asm(R"(
  .pushsection .rodata.qv_pictures,"a",@progbits
  .balign 4
  .globl qv_picture_index
  .hidden qv_picture_index
  .type qv_picture_index, @object
qv_picture_index:
@index@  .size qv_picture_index, . - qv_picture_index
@blobs@  .popsection
)");

extern "C" __attribute__((visibility("hidden"))) const std::uint32_t qv_picture_index[];

namespace qv_detail {

std::span<const std::uint8_t> embedded_picture(int number) noexcept {
  if (number < @first_number@ || number > @last_number@) return {};
  const std::uint32_t* entry = qv_picture_index + 2 * (number - @first_number@);
  if (entry[1] == 0) return {};
  return {reinterpret_cast<const std::uint8_t*>(qv_picture_index) + entry[0], entry[1]};
}

}  // namespace qv_detail
]])
  set_source_files_properties(${arg_OUTPUT}/picture_store.cpp PROPERTIES OBJECT_DEPENDS "${pictures}")

  set(${arg_TABLE_ROWS} ${arg_OUTPUT}/picture_table_rows.inc PARENT_SCOPE)
  set(${arg_PICTURE_STORE} ${arg_OUTPUT}/picture_store.cpp PARENT_SCOPE)
  set(${arg_PICTURES} ${pictures} PARENT_SCOPE)
endfunction()

function(qv_add_figure_layers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SOURCES;OUTPUT" "")
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/render_pictures.sh)
  get_property(tools GLOBAL PROPERTY QV_PICTURE_TOOLS)
  if(NOT tools)
    message(FATAL_ERROR "qv_add_figure_layers: call qv_add_pictures first")
  endif()
  file(GLOB figures CONFIGURE_DEPENDS ${arg_SOURCES}/*/*_bild.tex)
  set(outputs "")
  foreach(figure IN LISTS figures)
    get_filename_component(id ${figure} NAME_WE)
    list(APPEND outputs ${arg_OUTPUT}/${id}.png ${arg_OUTPUT}/${id}_letters.png ${arg_OUTPUT}/${id}_lines.png
      ${arg_OUTPUT}/${id}_solid.png)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${QV_BASH} ${script} ${tools} layers ${arg_SOURCES}
      ${arg_OUTPUT}/work ${arg_OUTPUT} ${figures}
    DEPENDS ${figures} ${arg_SOURCES}/style.tex ${arg_SOURCES}/figure_style.tex ${tools}
      ${script}
    COMMENT "Rendering the letters and the lines of every figure apart"
    VERBATIM)
  add_custom_target(${arg_TARGET} DEPENDS ${outputs})
endfunction()
