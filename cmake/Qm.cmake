# Helpers shared by the folders' CMakeLists.

set(QM_LIBRARIES "" CACHE INTERNAL "The qm_* libraries built so far")

# qm_library(<folder> [LIBS ...] [EXCLUDE regex...] [SOURCES ...]): builds qm_<folder>
# from every .cpp below the current folder, plus SOURCES (generated files). The
# repository root is the include root ("core/com_debug.h").
function(qm_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  list(APPEND sources ${ARG_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_library(qm_${name} STATIC ${sources})
  target_include_directories(qm_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${QM_GENERATED_DIR})
  target_link_libraries(qm_${name} PUBLIC Threads::Threads ${ARG_LIBS})
  set(QM_LIBRARIES ${QM_LIBRARIES} qm_${name} CACHE INTERNAL "")
endfunction()

# Links a target against every qm_* library, resolving the libraries' mutual calls.
function(qm_link_all target)
  set(libs "")
  foreach(lib ${QM_LIBRARIES})
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  string(REPLACE ";" "," joined "${libs}")
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>")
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
