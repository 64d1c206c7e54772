# Helpers shared by the folders' CMakeLists: the layered libraries, the test and
# benchmark programs' link sets, the asset generators.

# qm_layers(<layer> ...): the layer order, lowest first; each argument is one layer,
# a string of the library names on it ("engine graphics"). Called once, by the top
# CMakeLists, before any library.
function(qm_layers)
  set(rank 0)
  foreach(layer ${ARGN})
    string(REPLACE " " ";" names "${layer}")
    foreach(n ${names})
      set_property(GLOBAL PROPERTY QM_RANK_${n} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
endfunction()

# The layer of library <name>; fails for a name that no layer lists.
function(qm_rank out name)
  get_property(rank GLOBAL PROPERTY QM_RANK_${name})
  if(rank STREQUAL "")
    message(FATAL_ERROR "qm_${name}: no layer in the top CMakeLists.txt lists it")
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# qm_library(<name> [DEPENDS <name>...] [LIBS ...] [EXCLUDE regex...] [GENERATED ...]
#            [HEADER_ONLY]):
# builds qm_<name> from every .cpp below the current folder (one folder, one
# library), less the EXCLUDE patterns. DEPENDS are our own libraries below it
# (short names: "core", "shell"); only those are linked, and a DEPENDS on the same
# or a higher layer is refused here. LIBS are outside libraries. GENERATED adds
# files the build writes. HEADER_ONLY makes an interface target. The repository
# root is the include root ("core/com_debug.h").
#
# Each library with sources is also linked once whole, against its DEPENDS alone,
# into qm_layer_check_<name> (built with everything else, never run): a call into
# a library it does not depend on, which a static link might otherwise let slip
# through, fails the build there.
function(qm_library name)
  cmake_parse_arguments(ARG "HEADER_ONLY" "" "DEPENDS;LIBS;EXCLUDE;GENERATED" ${ARGN})
  qm_rank(rank ${name})
  set(deps "")
  foreach(d ${ARG_DEPENDS})
    qm_rank(drank ${d})
    if(NOT drank LESS rank)
      message(FATAL_ERROR "qm_${name} may not depend on qm_${d}: it is not on a lower layer. "
                          "An upward call goes through a table that the executable fills (ARCHITECTURE.md).")
    endif()
    list(APPEND deps qm_${d})
  endforeach()
  set_property(GLOBAL PROPERTY QM_DEPENDS_${name} ${ARG_DEPENDS})

  if(ARG_HEADER_ONLY)
    add_library(qm_${name} INTERFACE)
    target_include_directories(qm_${name} INTERFACE ${PROJECT_SOURCE_DIR} ${QM_GENERATED_DIR})
    target_link_libraries(qm_${name} INTERFACE ${deps} ${ARG_LIBS})
    return()
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  list(APPEND sources ${ARG_GENERATED})
  if(NOT sources)
    message(FATAL_ERROR "qm_${name}: no sources")
  endif()
  add_library(qm_${name} STATIC ${sources})
  target_include_directories(qm_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${QM_GENERATED_DIR})
  target_link_libraries(qm_${name} PUBLIC Threads::Threads ${deps} ${ARG_LIBS})

  add_executable(qm_layer_check_${name} ${PROJECT_SOURCE_DIR}/cmake/layer_check_main.cpp)
  target_link_libraries(qm_layer_check_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,qm_${name}>")
  set_target_properties(qm_layer_check_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_check)
endfunction()

# The libraries that <name>... link, themselves included (short names).
function(qm_closure out)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo n)
    if(n IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${n})
    get_property(deps GLOBAL PROPERTY QM_DEPENDS_${n})
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# qm_generator(<name> SOURCES ... OUTPUTS ... [ARGS ...] [DEPENDS ...]):
# builds the generator program tools/<name> and runs it into the resource folder
# as "<program> <resource dir> ARGS...". OUTPUTS are relative to the resource folder.
function(qm_generator name)
  cmake_parse_arguments(ARG "" "" "SOURCES;OUTPUTS;ARGS;DEPENDS;LIBS" ${ARGN})
  add_executable(gen_${name} ${ARG_SOURCES})
  target_include_directories(gen_${name} PRIVATE ${PROJECT_SOURCE_DIR} ${QM_GENERATED_DIR})
  if(ARG_LIBS)
    target_link_libraries(gen_${name} PRIVATE ${ARG_LIBS})
  endif()
  set(outs "")
  foreach(o ${ARG_OUTPUTS})
    list(APPEND outs ${QM_RESOURCE_DIR}/${o})
  endforeach()
  add_custom_command(OUTPUT ${outs}
    COMMAND gen_${name} ${QM_RESOURCE_DIR} ${ARG_ARGS}
    DEPENDS gen_${name} ${ARG_DEPENDS}
    COMMENT "Generating resources with ${name}"
    VERBATIM)
  add_custom_target(res_${name} DEPENDS ${outs})
  add_dependencies(qm_resources res_${name})
endfunction()

# qm_copy_resource(<source file> <name in the resource folder>)
function(qm_copy_resource src dest)
  string(MAKE_C_IDENTIFIER "${dest}" id)
  add_custom_command(OUTPUT ${QM_RESOURCE_DIR}/${dest}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${QM_RESOURCE_DIR}/${dest}
    DEPENDS ${src}
    VERBATIM)
  add_custom_target(res_copy_${id} DEPENDS ${QM_RESOURCE_DIR}/${dest})
  add_dependencies(qm_resources res_copy_${id})
endfunction()
