# Turns binary files into C++ arrays that the library carries in its read-only
# data. Each file `dir/name.ext` becomes `vk_embebido_<name>` with its size
# `vk_embebido_<name>_tamanyo`, in namespace vk_recursos.
function(vormika_embed target)
  set(generated)
  foreach(file ${ARGN})
    get_filename_component(stem ${file} NAME_WE)
    string(MAKE_C_IDENTIFIER ${stem} ident)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${ident}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DIDENT=${ident} -P ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      VERBATIM)
    list(APPEND generated ${out})
  endforeach()
  target_sources(${target} PRIVATE ${generated})
  # A generated file gets its rule only from a target of the directory that
  # makes it; the target may live elsewhere, so one here asks for the arrays.
  string(MAKE_C_IDENTIFIER "embed_${CMAKE_CURRENT_SOURCE_DIR}" helper)
  add_custom_target(${helper} DEPENDS ${generated})
  add_dependencies(${target} ${helper})
endfunction()
