# Warnings and the optional sanitizer build, applied to every target of the project.

if(MSVC)
  # The sources are UTF-8 (Japanese texts in string literals).
  add_compile_options(/W4 /utf-8 /permissive-)
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
endif()

# The core reports failures as C++ exceptions. Emscripten leaves them out unless
# asked; its JavaScript-based exceptions work in every browser (the WebAssembly
# exception proposal would need a newer toolchain and newer browsers).
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

option(DEPLETION_WERROR "Treat warnings as errors" OFF)
if(DEPLETION_WERROR)
  if(MSVC)
    add_compile_options(/WX)
  else()
    add_compile_options(-Werror)
  endif()
endif()

option(DEPLETION_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(DEPLETION_SANITIZE AND NOT MSVC)
  # GCC's -fsanitize=undefined leaves out float-cast-overflow; the program turns
  # doubles into pixel coordinates, so ask for it explicitly.
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()
