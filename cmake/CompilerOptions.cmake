# Warnings and the optional sanitizer build, applied to every target of the project.

if(MSVC)
  # The sources are UTF-8 (Japanese texts in string literals).
  add_compile_options(/W4 /utf-8 /permissive-)
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
endif()

# The core reports failures as C++ exceptions. Under Emscripten they are
# WebAssembly's own exceptions, which every browser the page supports runs
# (Chromium 95, Firefox 100, Safari 15.2 and later) and Node.js too: a call
# costs nothing extra where it might throw. Emscripten's JavaScript-based
# exceptions sent each such call through a JavaScript trampoline, which made
# code optimised for size three times slower on a million measured rows.
# The page downloads the core as one script, so it is optimised for size; with
# WebAssembly's exceptions that is as fast as -O3 was and 30 % smaller.
if(EMSCRIPTEN)
  add_compile_options(-fwasm-exceptions -Oz)
  add_link_options(-fwasm-exceptions)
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
