# Makes a wrong include fail to compile.

# Lets `target` and whatever links it include from the named folders of src/. No target has src/
# itself on its include path, only a folder of links to what it may see.
function(expose_folders target)
  set(view ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# The system's headers are on every include path, so these are shadowed by ones that stop the build.
function(forbid_headers target)
  set(shadows ${PROJECT_BINARY_DIR}/forbidden/${target})
  foreach(header IN LISTS ARGN)
    file(CONFIGURE OUTPUT ${shadows}/${header}
         CONTENT "#error \"${target} must not include <${header}>\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${shadows})
endfunction()

# Every SDL header leads to SDL_config.h, which Debian's SDL finds as SDL2/_real_SDL_config.h.
set(DEVICE_HEADERS SDL.h SDL2/SDL.h SDL2/SDL_image.h SDL2/_real_SDL_config.h
    X11/Xlib.h AL/al.h AL/alc.h AL/alext.h vorbis/vorbisfile.h jni.h)
set(FILE_FORMAT_HEADERS sqlite3.h pugixml.hpp nlohmann/json.hpp)
